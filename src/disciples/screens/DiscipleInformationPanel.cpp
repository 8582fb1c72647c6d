#include "disciples/screens/DiscipleInformationPanel.h"

#include <fmt/format.h>

#include "disciples/growth/DiscipleGrowth.h"
#include "disciples/growth/GrowthPanels.h"
#include "disciples/roster/DiscipleSystem.h"
#include "disciples/screens/DisciplePopups.h"
#include "disciples/screens/StoriesAndThingsPanel.h"
#include "disciples/widgets/Ept_JingjieStar.h"
#include "frame/kit/TimerSystem.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/Tools.h"
#include "frame/ui/rewards/RewardDetailPanel.h"
#include "progress/reddots/Ept_RedPoint.h"
#include "tables/ExcelSystem.h"
#include "tables/equipment/PropertyEquipmentPackage.h"

namespace wuguan {

REGISTER_SCREEN(DiscipleInformationPanel);

void DiscipleInformationPanel::ButtonAddListener() {
  RecycleList = {Find("Stars")};
  OnClick("Btn_WuXing",
          [this] { GameToolsSystem::Tip(ExcelTextType::TipDiscipleWuXing, true, {Shown().GetWuxingStr()}); });
  OnClick("Btn_PinZhi", [this] { PanelDock::OpenPanel<PinZhiDetailPanel>({&Shown()}); });
  OnClick("Btn_Delete", [this] {
    PanelDock::OpenPanel<DsicpleDeletePanel>({&Shown(), WhileAlive([this] { Dismiss(); })});
  });
  OnClick("Btn_Upgrade", [this] {
    if (DiscipleGrowth(Shown()).CheckLevelCap()) PanelDock::OpenPanel<DiscipleLevelUpdatePanel>({&Shown()});
  });
  OnClick("Btn_Break", [this] {
    if (DiscipleGrowth(Shown()).CheckRealmCap()) PanelDock::OpenPanel<JingJieUpdatePanel>({&Shown()});
  });
}

void DiscipleInformationPanel::OnOpen() {
  const Figure figure = Find("Img_Disciple");
  figure.SetFigure(Shown().GetSpine());
  figure.Play("idle", true);
  things_.OpenPanel();
  EquipmentInit();
  SkillInit();
  RefreshMap();
  Ept_RedPoint::SetMultIDBelow(Self(), Shown().ID());
}

void DiscipleInformationPanel::OnClose() {
  if (auto* hub = PanelDock::GetOpenPanel<StoriesAndThingsPanel>()) hub->Roster.RefreshDisciples();
}

void DiscipleInformationPanel::EquipmentInit() const {
  constexpr int kFirstTitledLevel = 3, kLastTitledLevel = 5;
  const Disciple& disciple = Shown();
  Text("Text_Wai").Format(disciple.GetWai());
  Text("Text_Nei").Format(disciple.GetNei());
  Text("Text_Qing").Format(disciple.GetQing());
  Text("Text_DisciplePower").Format(disciple.GetPower());
  Image(Find("Img_PinZhiFrame")).SetSprite(disciple.GetPinZhiSprite());
  Image(Find("Img_WuXing")).SetSprite(disciple.GetXingSprite());
  Text("Text_PinZhiLever").SetText(Tools::GetVerticalString(disciple.GetPinZhiString()));
  Text("Text_DiscipleName").SetText(disciple.Name());
  Text("Text_Level").Format(disciple.Level());
  Text("Text_Yun")
      .Format(DataEncryptManager::FloatText(disciple.GetLucky()),
              fmt::format("{:.1f}", disciple.GetPerfectPlay() * 100));

  const MyText title = Find("Text_DiscipleLevel");
  title.SetActive(disciple.Level() >= kFirstTitledLevel && disciple.Level() <= kLastTitledLevel);
  if (title.Active()) title.Text(disciple.Level() - kFirstTitledLevel);
  ShowSuit();
}

void DiscipleInformationPanel::ShowSuit() const {
  const PropertyEquipmentPackage* suit = Shown().GetSuit();
  Find("Suit").SetActive(suit != nullptr);
  if (!suit) return;
  Text("Text_Suit").SetText(suit->Name());
  Text("Text_SuitEffect").Format(suit->GetWaiBai(), suit->GetNeiBai(), suit->GetQingBai());
}

void DiscipleInformationPanel::SkillInit() const {
  Ept_JingjieStar::ShowRealm(Find("Stars"), Shown().Realm());
}

void DiscipleInformationPanel::RefreshMap() const {
  const bool away = Shown().YLState() == Disciple::YouLiState::YouLi;
  Ept_Travling.SetActive(away);
  Find("Btn_CallBack").SetActive(away);
  ShowCountDown();
}

void DiscipleInformationPanel::ShowCountDown() const {
  if (!Ept_Travling.Active()) return;
  if (Shown().YLState() != Disciple::YouLiState::YouLi) return RefreshMap();
  constexpr double kSecondsPerMinute = 60;
  const double allTime = ExcelSystem::GetConstFloat(ConstType::YouLiCostTime);
  const double left = std::max(0.0, Shown().GetData().YouLiBackTime - TimerSystem::GetTime());
  Text("Text_CountDown").Format(std::llround(left / kSecondsPerMinute));
  Slider(Find("SL_CountDown")).SetShare(allTime - left, allTime);
}

void DiscipleInformationPanel::Dismiss() {
  if (const auto fragments = DiscipleSystem::Instance().Dismiss(Shown()))
    RewardDetailPanel::Present({*fragments});
  CloseSelf();
}

}  // namespace wuguan
