/*
 * Shows what the bowl has gathered and lets the player claim it, plainly or after an advert. Both
 * buttons end in Claim, which pays through TreasureBowl and then closes the panel by its type
 * name.
 */
#include "hall/bowl/JubaopengPanel.h"

#include "frame/data/DataManager.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/Tools.h"
#include "hall/bowl/TreasureBowl.h"
#include "hall/facilities/BuildSystem.h"
#include "online/adverts/ADSystem.h"
#include "tables/ExcelSystem.h"
#include "tables/facilities/PropertySheShi.h"

namespace wuguan {
namespace {

constexpr int kAdvertTimes = 2;

}  // namespace

REGISTER_SCREEN(JubaopengPanel);

void JubaopengPanel::ButtonAddListener() {
  OnClick("Btn_Get", [] { Claim(1); });
  // The callback captures no panel, so the payment does not depend on this one still being open
  // when the advert ends.
  OnClick("Btn_AdGet", [] { ADSystem::PlayAd([] { Claim(kAdvertTimes); }, AdPosition::Jubaopeng); });
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

void JubaopengPanel::OnOpen() {
  // These figures are read once on opening; the claim reads the amount afresh.
  const auto [money, seconds] = DataManager().GetJubaopengMoney();
  Text_JubaopengMoney.Format(money);
  Text_Time.Format(Tools::TimeStr(seconds, false));
  if (const PropertySheShi* bowl = BuildSystem::LevelInUse(PropertySheShi::kWuGuan, BuildSystem::kBowlSlot)) {
    Img_Bowl.SetSprite(bowl->GetSprite());
  }
}

// Brings the hall's label up to date even when the player leaves without claiming.
void JubaopengPanel::OnClose() { TreasureBowlDisplay::Refresh(); }

void JubaopengPanel::Claim(int times) {
  TreasureBowl::GetMoney(times);
  PanelDock::ClosePanel(TypeName<JubaopengPanel>());
}

}  // namespace wuguan
