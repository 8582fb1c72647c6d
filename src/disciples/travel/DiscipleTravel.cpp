// A disciple's own side of travelling: setting out, and coming home.

#include "disciples/roster/Disciple.h"
#include "disciples/travel/TravelSystem.h"
#include "frame/kit/TimerSystem.h"
#include "persistence/seams/TaskCounter.h"
#include "tables/ExcelSystem.h"
#include "tables/RandomSystem.h"
#include "tables/travel/PropertyWorld.h"
#include "tables/travel/PropertyYouLiBattle.h"
#include "tables/travel/PropertyYouLiBonus.h"
#include "tables/travel/PropertyYouLiQiYu.h"
#include "tables/travel/PropertyYouLiTask.h"
#include "tables/travel/PropertyYouLiWorldRelation.h"

namespace wuguan {
namespace {

// Serves the three event tables alike, since their rows all offer BonusGroup() and
// GetBonusCount(). An unknown id gives no rewards, and the journey still goes ahead.
template <class Events>
std::vector<PropertyType> DrawRewards(const std::string& eventId) {
  std::vector<PropertyType> stacks;
  if (const auto* event = Events::Load().Find(eventId)) {
    const auto bonuses = PropertyYouLiBonusManager::Load().GetPro(event->BonusGroup());
    for (const auto* bonus : RandomSystem::GetItemListRepe(bonuses, event->GetBonusCount()))
      stacks.push_back(bonus->Stack());
  }
  return stacks;
}

std::vector<PropertyType> DrawRewards(const PropertyYouLiWorldRelation& travel) {
  switch (travel.GetType()) {
    case PropertyYouLiWorldRelation::kQiYu: return DrawRewards<PropertyYouLiQiYuManager>(travel.YouLiID());
    case PropertyYouLiWorldRelation::kTask: return DrawRewards<PropertyYouLiTaskManager>(travel.YouLiID());
    case PropertyYouLiWorldRelation::kBattle:
      return DrawRewards<PropertyYouLiBattleManager>(travel.YouLiID());
    default: return {};
  }
}

// Draws a world first and then a travel within it, so the number of travels a world has does not
// change how often that world comes up. StartYouLi takes null as no journey.
const PropertyYouLiWorldRelation* DrawTravel() {
  const PropertyWorld* world = RandomSystem::GetItem(PropertyWorldManager::Load().GetPro());
  return world ? RandomSystem::GetItem(PropertyYouLiWorldRelationManager::Load().GetPro(world->ID()))
               : nullptr;
}

}  // namespace

// Picks up from the saved record. A known journey with a back time of 0 has ended and waits to be
// collected; with a time still set, HasYouLiFinal also settles one that ran out while the game was
// closed. Without a journey, a turn left over starts a new one. The two early exits pass false, so
// they do not refresh the travel task's count.
void Disciple::ResumeYouLi() {
  const bool travelling = GetYouLiProperty();
  if (travelling && discipleData_.YouLiBackTime == 0) return SetYLState(YouLiState::Waiting, false);
  if (!travelling && discipleData_.YouLiRemindTime <= 0) return SetYLState(YouLiState::WaitNoTime, false);
  travelling ? HasYouLiFinal() : StartYouLi();
}

bool Disciple::StartYouLi() {
  DiscipleData& record = discipleData_;
  const PropertyYouLiWorldRelation* travel = record.YouLiRemindTime > 0 ? DrawTravel() : nullptr;
  record.YouLiTaskID.clear();
  // The turn is spent and the rewards are drawn at the outset, so a restart in mid-journey finds
  // the same outcome in the save. With 3 turns a start leaves 2; with none, the old journey is
  // wiped and the state becomes WaitNoTime.
  if (travel) {
    --record.YouLiRemindTime;
    record.YouLiID = travel->ID();
    record.YouLiBackTime = TimerSystem::GetTime() + ExcelSystem::GetConstFloat(ConstType::YouLiCostTime);
    record.Rewards = DrawRewards(*travel);
  } else {
    record.YouLiID.clear();
    record.YouLiBackTime = 0;
    record.Rewards = {};
  }
  Save();
  SetYLState(travel ? YouLiState::YouLi : YouLiState::WaitNoTime);
  return travel;
}

bool Disciple::HasYouLiFinal() {
  if (TimerSystem::GetTime() < discipleData_.YouLiBackTime) {
    // Set directly, because TravelSystem asks in every step and SetYLState would go through
    // PlaceWalker each time.
    yLState_ = YouLiState::YouLi;
    return false;
  }
  // Zero marks a journey that is over but not collected, and ResumeYouLi reads it so after a
  // restart.
  discipleData_.YouLiBackTime = 0;
  Save();
  SetYLState(YouLiState::Waiting);
  return true;
}

// Cuts the wait short but leaves YouLiID and Rewards in the record, so the outcome can still be
// collected.
void Disciple::YouLiFinalImmediately() {
  if (yLState_ != YouLiState::YouLi) return;
  discipleData_.YouLiBackTime = 0;
  Save();
  SetYLState(YouLiState::Waiting);
}

void Disciple::SetYouLiTask(std::string taskId) {
  discipleData_.YouLiTaskID = std::move(taskId);
  Save();
}

const PropertyYouLiWorldRelation* Disciple::GetYouLiProperty() const {
  return discipleData_.YouLiID.empty()
             ? nullptr
             : PropertyYouLiWorldRelationManager::Load().Find(discipleData_.YouLiID);
}

void Disciple::SetYLState(YouLiState state, bool counted) {
  // Must come before PlaceWalker, which reads the state to decide whether a walker belongs in the
  // library.
  yLState_ = state;
  TravelSystem::Instance().PlaceWalker(*this);
  if (state != YouLiState::YouLi && counted) TaskCounter::Refresh(TaskType::DiscipleTravelFinal);
}

}  // namespace wuguan
