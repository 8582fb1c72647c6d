/*
 * Shows a row for each blessing, with the disciple's luck before and after and an arrow for the
 * direction. The results arrive finished, so nothing here changes any luck.
 */
#include "disciples/prayer/LunvaleNiangPrayFinalPanel.h"

#include "disciples/widgets/Ept_PropertyDisciple.h"
#include "frame/kit/DataEncryptManager.h"
#include "frame/ui/PanelDock.h"

namespace wuguan {
namespace {

// The variants of the luck text, which differ in colour.
enum { kUnchanged, kRose, kFell };

}  // namespace

REGISTER_SCREEN(LunvaleNiangPrayFinalPanel);

void LunvaleNiangPrayFinalPanel::ButtonAddListener() {
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

void LunvaleNiangPrayFinalPanel::OnOpen() {
  FactoryManager::RecycleAllChild(rows_);
  for (const Prayer::Blessing& blessing : Data().Disciples) AddRow(blessing);
}

void LunvaleNiangPrayFinalPanel::AddRow(const Prayer::Blessing& blessing) const {
  const Node row = FactoryManager::GetTemplateSync("Ept_DisciplePrayFinal", {}, rows_);
  row.Find("Ept_PropertyDisciple").Bind<Ept_PropertyDisciple>().Init(*blessing.Who);

  // Equal values leave both flags false. A change from 1.5 to 2 sets rose, which picks the kRose
  // text and the upward arrow.
  const bool rose = blessing.After > blessing.Before;
  const bool fell = blessing.After < blessing.Before;
  const auto text = DataEncryptManager::FloatText;
  MyText(row.Find("Text_Lucky"))
      .Text({text(blessing.Before), text(blessing.After)}, rose   ? kRose
                                                           : fell ? kFell
                                                                  : kUnchanged);
  const Image arrow = row.Find("Img_Arrow");
  arrow.SetActive(rose || fell);
  // Unchanged luck also lands on the downward sprite, but the arrow has just been hidden.
  arrow.SetSprite(rose ? "arrow_up" : "arrow_down");
}

}  // namespace wuguan
