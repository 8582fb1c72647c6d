#include "progress/guide/GuideSystem.h"

#include <algorithm>

#include "engine/scene/Stage.h"
#include "frame/data/DataManager.h"
#include "frame/kit/ActionSystem.h"
#include "frame/ui/PanelDock.h"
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
  OpenTalkIfDue();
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
  if (!finishGuide_ && !seeGuide_ && SatisfyTrigger(guideIndex_)) OpenTalk();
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
    PanelDock::OpenPanel<GuideTalkingPanel>(UILevel::Guide, {step->Group(), [this] { TalkClose(); }});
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
  if (!finishGuide_) ActionSystem::Instance().EnqueueAllActionPerFrame([this] { OpenTalkIfDue(); });
}

bool GuideSystem::Save() const { return SaveSystem().SaveOthersGuide(guideIndex_, seeGuide_); }

}  // namespace wuguan
