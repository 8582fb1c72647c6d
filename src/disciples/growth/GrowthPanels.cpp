/*
 * Runs the two screens that trade a disciple's experience or fragments for levels and realms. A
 * press builds a DiscipleGrowth, which checks, charges and toasts; the screen only redraws itself
 * on success by calling its own OnOpen again. On closing, each brings an open
 * DiscipleInformationPanel up to date.
 */
#include "disciples/growth/GrowthPanels.h"

#include "disciples/growth/DiscipleGrowth.h"
#include "disciples/roster/Disciple.h"
#include "disciples/screens/DiscipleInformationPanel.h"
#include "disciples/widgets/Ept_JingjieStar.h"
#include "disciples/widgets/Ept_PropertyDisciple.h"
#include "frame/data/DataManager.h"
#include "frame/ui/rewards/Ept_PropertyGot.h"

namespace wuguan {

REGISTER_SCREEN(DiscipleLevelUpdatePanel);
REGISTER_SCREEN(JingJieUpdatePanel);

void DiscipleLevelUpdatePanel::ButtonAddListener() {
  OnClick("Btn_Update", [this] {
    if (!DiscipleGrowth(*Data().Disciple).BuyLevel()) return;
    // OnOpen doubles as the redraw: the level, the experience left and the next price have all
    // changed.
    OnOpen();
    PlayRise();
  });
}

void DiscipleLevelUpdatePanel::OnOpen() {
  Disciple& disciple = *Data().Disciple;
  const int owned = DataManager().GetPropertyNum(PropertyPropertyType::DiZiJingYan);
  const int needExp = DiscipleGrowth(disciple).LevelCost();
  Find("Ept_PropertyDisciple").Bind<Ept_PropertyDisciple>().Init(disciple);
  MyText(Find("Text_Level")).Format(disciple.Level());
  MyText(Find("Text_Process")).Format(owned, needExp);
  Slider(Find("Sld_Process")).SetShare(owned, needExp);
}

void DiscipleLevelUpdatePanel::OnClose() {
  if (auto* detail = PanelDock::GetOpenPanel<DiscipleInformationPanel>()) detail->EquipmentInit();
}

// Lifts the notice by 80 from its resting place in half a second, then hides it. A quick second
// press stops the running tween and starts again from the resting place; without that reset each
// rise would begin where the last one stopped, and the notice would creep upwards.
void DiscipleLevelUpdatePanel::PlayRise() {
  constexpr float kHeight = 80, kSeconds = 0.5f;
  rise_.Kill();
  Ept_Update.SetPosition(restingPlace_);
  Ept_Update.SetActive(true);
  rise_ = Ept_Update.MoveYTo(restingPlace_.y + kHeight, kSeconds).OnComplete([this] {
    Ept_Update.SetActive(false);
  });
}

void JingJieUpdatePanel::ButtonAddListener() {
  RecycleList = {Find("Stars")};
  OnClick("Btn_Update", [this] {
    if (!DiscipleGrowth(*Data().Disciple).BuyRealm()) return;
    // The top realm has no next one to show or price, so the screen closes rather than redraw.
    Data().Disciple->Realm() == Disciple::kTopRealm ? CloseSelf() : OnOpen();
  });
}

void JingJieUpdatePanel::OnOpen() {
  Disciple& disciple = *Data().Disciple;
  const PropertyType cost = DiscipleGrowth(disciple).RealmCost();
  Find("Ept_PropertyDisciple").Bind<Ept_PropertyDisciple>().Init(disciple);
  Find("Ept_PropertyGot").Bind<Ept_PropertyGot>().Init(cost);
  MyText(Find("Text_Owned")).Format(DataManager().GetPropertyNum(cost.PropertyID));
  MyText(Find("Text_Realm")).Format(disciple.Realm(), disciple.Realm() + 1);
  Ept_JingjieStar::ShowRealm(Find("Stars"), disciple.Realm());
}

// Unlike the level screen, this one also has the skills drawn again.
void JingJieUpdatePanel::OnClose() {
  if (auto* detail = PanelDock::GetOpenPanel<DiscipleInformationPanel>()) {
    detail->EquipmentInit();
    detail->SkillInit();
  }
}

}  // namespace wuguan
