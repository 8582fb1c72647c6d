#include "progress/guide/GuideSystem.h"

#include <algorithm>

#include "engine/scene/Stage.h"
#include "frame/data/DataManager.h"
#include "frame/kit/ActionSystem.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/widgets/Ept_GuideHand.h"
#include "hall/drops/DropSystem.h"
#include "hall/facilities/MenuPanel.h"
#include "hall/guests/PeopleSystem.h"
#include "persistence/SaveSystem.h"
#include "progress/guide/GuideTalkingPanel.h"
#include "tables/plot/PropertyGuide.h"

namespace wuguan {

GuideSystem::GuideSystem() {
  const OthersSave save = SaveSystem().LoadOthers();
  guideIndex_ = save.GuideIndex;
  seeGuide_ = save.SeeGuide;
  finishGuide_ = save.FinishGuide;
  Seam<IGuideTriggers>::Connect(*this, scope_.Life());
  ShowHand();
  OpenTalkIfDue();
}

void GuideSystem::ShowHand() {
  if (finishGuide_ || !Stage::Exists()) return;
  hand_ = Ept_GuideHand::Make([this] { return HandTarget(); }).Self();
}

Node GuideSystem::HandTarget() const {
  if (finishGuide_ || !seeGuide_ || PanelDock::GetOpenPanel<GuideTalkingPanel>()) return {};
  // The most particular first: the buy button of an open detail, the entry in the open page, its tab, the
  // button that opens the menu.
  static const std::vector<std::string_view> kNone;
  static const std::vector<std::string_view> kFacility = {
      "BuildingDetailPanel/Btn_Buy", "MartialClubPanelBuildings/Ept_Building/Btn_Building",
      "BuildingPanel/Btn_MartialClubPanel", "MenuPanel/Btn_Building", "Btn_BuildingMenu"};
  static const std::vector<std::string_view> kManual = {
      "KongfuDetailPanel/Btn_Buy", "KongfuPanel/Ept_KongfuSell", "MenuPanel/Btn_Kongfu", "Btn_BuildingMenu"};
  static const std::vector<std::string_view> kGuest = {"Btn_LearnKongfu"};
  static const std::vector<std::string_view> kMoney = {"Btn_Pile"};
  const auto& paths = [this]() -> const std::vector<std::string_view>& {
    switch (guideIndex_) {
      case GuideTriggers::kBuyFacility: return kFacility;
      case GuideTriggers::kBuyManual: return kManual;
      case GuideTriggers::kTeachGuest: return kGuest;
      case GuideTriggers::kCollectMoney: return kMoney;
      default: return kNone;
    }
  }();
  const Node root = Stage::Current().Root();
  for (const std::string_view path : paths) {
    if (Node target = Ept_GuideHand::FindReachable(root, path)) return target;
  }
  return {};
}

bool GuideSystem::SatisfyTrigger(int step) {
  switch (step) {
    case GuideTriggers::kWelcome: return true;
    case GuideTriggers::kBuyFacility:
    case GuideTriggers::kBuyManual: return !SatisfyEnd(step);
    case GuideTriggers::kTeachGuest: return !PeopleSystem::Instance().GetReadyExericseGuest().empty();
    case GuideTriggers::kCollectMoney:
      return std::ranges::any_of(DropSystem::Instance().MoneyPool(),
                                 [](const auto& piles) { return !piles.List.empty(); });
    default: return false;
  }
}

bool GuideSystem::SatisfyEnd(int step) {
  switch (step) {
    case GuideTriggers::kWelcome: return true;
    case GuideTriggers::kBuyFacility: return !DataManager().GetBuildingStr().empty();
    case GuideTriggers::kBuyManual: return !DataManager().GetAllKongfu().empty();
    default: return false;
  }
}

void GuideSystem::JudgeSatisfyTrigger(int step) {
  if (!finishGuide_ && !seeGuide_ && step == guideIndex_) OpenTalk();
}

void GuideSystem::JudgeSatisfyEnd(int step) {
  if (!finishGuide_ && seeGuide_ && step == guideIndex_) End();
}

void GuideSystem::OpenTalkIfDue() {
  if (finishGuide_) return;
  // A step whose end already holds is passed, talk or no talk: the player may buy the manual before the
  // machine, or the game may have stopped between a purchase and its step's end.
  if (seeGuide_ || !SatisfyTrigger(guideIndex_)) {
    if (SatisfyEnd(guideIndex_)) End();
    return;
  }
  OpenTalk();
}

void GuideSystem::OpenTalk() {
  // A further guest or pile must not start an open talk over.
  if (!Stage::Exists() || PanelDock::GetOpenPanel<GuideTalkingPanel>()) return;
  // The later talks point at the hall, which the build menu covers; they wait until it closes.
  if (MenuPanel* menu = PanelDock::GetOpenPanel<MenuPanel>();
      menu && guideIndex_ > GuideTriggers::kBuyManual) {
    return menu->OnClosed([this] { OpenTalkIfDue(); });
  }
  if (const PropertyGuide* step = PropertyGuideManager::Load().Find(guideIndex_)) {
    // After the welcome each talk is about something below it: the build button, the new machine, the
    // guest, the coins.
    PanelDock::OpenPanel<GuideTalkingPanel>(
        UILevel::Guide, {step->Group(), [this] { TalkClose(); }, guideIndex_ >= GuideTriggers::kBuyFacility});
  }
}

void GuideSystem::TalkClose() {
  seeGuide_ = true;
  Save();
  if (SatisfyEnd(guideIndex_)) End();
}

void GuideSystem::End() {
  seeGuide_ = false;
  ++guideIndex_;
  finishGuide_ = Save();
  if (finishGuide_) hand_.Destroy();
  if (!finishGuide_) ActionSystem::Instance().EnqueueAllActionPerFrame([this] { OpenTalkIfDue(); });
}

bool GuideSystem::Save() const { return SaveSystem().SaveOthersGuide(guideIndex_, seeGuide_); }

}  // namespace wuguan
