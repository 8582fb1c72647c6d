/*
 * Greets a new ranger with its picture, name and words, while the picture springs up to size and
 * the rays turn without end.
 */
#include "hall/rangers/RangerBuySuccessPanel.h"

#include <fmt/format.h>

#include "frame/ui/PanelDock.h"
#include "tables/rangers/PropertyXiaKe.h"

namespace wuguan {
namespace {

constexpr float kSecondsATurn = 24;
constexpr float kEntranceScale = 0.7f;
constexpr float kEntranceSeconds = 0.4f;

}  // namespace

REGISTER_SCREEN(RangerBuySuccessPanel);

void RangerBuySuccessPanel::ButtonAddListener() {
  OnClick("Btn_Back", [this] { CloseSelf(); });
}

void RangerBuySuccessPanel::OnOpen() {
  const PropertyXiaKe* row = Data().XiaKe;
  // Without a row there is nothing to greet, so the screen closes before anything is drawn.
  if (!row) return CloseSelf();
  Img_Dizi.SetSprite(fmt::format("LiHuiSS_{}", row->GetID()));
  Text_Name.SetText(row->Name());
  Text_Talk.Format(row->Dialog());
  Img_Dizi.SetScale(kEntranceScale);
  Img_Dizi.ScaleTo(1, kEntranceSeconds).SetEase(Ease::OutBack);
  // Linear easing hides the join between turns; 360 degrees in 24 seconds is a steady 15 a second.
  Find("Img_Rays").RotateTo(360, kSecondsATurn).SetEase(Ease::Linear).SetLoops(Tween::kForever);
}

}  // namespace wuguan
