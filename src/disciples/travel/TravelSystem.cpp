/*
 * Takes the disciples round from journey to waiting outcome to the next journey, and keeps the
 * library's walkers in step. The fixed step ends journeys that are due and starts those of
 * disciples who have turns again, while Collect pays a waiting outcome and sends the disciple out.
 * Disciple::SetYLState calls back into PlaceWalker, so the walkers follow the state without being
 * asked for here.
 */
#include "disciples/travel/TravelSystem.h"

#include "disciples/roster/DiscipleSystem.h"
#include "disciples/travel/YouLiDisciple.h"
#include "engine/system/Seam.h"
#include "frame/data/DataManager.h"
#include "frame/kit/FactoryManager.h"
#include "hall/drops/DropSystem.h"
#include "hall/scene/MainPanel.h"
#include "hall/scene/cells/ScriptureLibraryPanel.h"
#include "persistence/seams/RedPoints.h"
#include "progress/tasks/TaskSystem.h"
#include "tables/travel/PropertyYouLiTask.h"
#include "tables/travel/PropertyYouLiWorldRelation.h"

namespace wuguan {
namespace {

using State = Disciple::YouLiState;

std::optional<Task> SavedTaskOf(const Disciple& disciple) {
  return TaskSystem::SearchTask(disciple.GetData().YouLiTaskID);
}

void RefreshDot() { RedPoints::Refresh(RedPointTreeType::YouLi, RedPointTreeDetailType::YouLiDisciple); }

}  // namespace

TravelSystem::TravelSystem() { Seam<ITravelCycle>::Connect(*this, scope_.Life()); }

TravelSystem& TravelSystem::Instance() { return Runtime::State<TravelSystem>(); }

void TravelSystem::Enable() {
  Loop::Current().OnFixedStep(scope_.Life(), [] {
    // The list is a copy, so a change to the roster cannot upset the loop. Disciples in Waiting
    // are passed over, since Collect is what moves them on.
    for (Disciple* disciple : DiscipleSystem::Instance().GetDisciples()) {
      if (disciple->YLState() == State::YouLi) {
        disciple->HasYouLiFinal();
      } else if (disciple->YLState() == State::WaitNoTime && disciple->GetData().YouLiRemindTime > 0) {
        disciple->StartYouLi();
      }
    }
  });
}

void TravelSystem::PlaceWalker(Disciple& disciple) {
  const bool away = disciple.YLState() == State::YouLi;
  // The old walker goes first in either case, so a repeated call replaces it and never leaves two.
  // Smoke marks a departure only. With no hall there is no new walker, but the dot is still
  // refreshed.
  RemoveWalker(disciple, away);
  if (const MainPanel* hall = MainPanel::Current(); hall && !away) {
    auto& walker = FactoryManager::GetTemplateScriptSync<YouLiDisciple>(hall->ScriptureLibrary.MoveableArea);
    walker.ExInit(disciple);
    walkers_[disciple.ID()] = walker.Self();
  }
  RefreshDot();
}

std::optional<Task> TravelSystem::TaskOf(Disciple& disciple) {
  if (const auto task = SavedTaskOf(disciple)) return task;
  const PropertyYouLiWorldRelation* travel = disciple.GetYouLiProperty();
  const auto* row = travel ? PropertyYouLiTaskManager::Load().Find(travel->YouLiID()) : nullptr;
  if (!row) return std::nullopt;
  // Storing the new id on the disciple lets the next call find the task at the top, so asking
  // twice adds only one.
  disciple.SetYouLiTask(TaskSystem::AddTask(*row));
  return SavedTaskOf(disciple);
}

std::vector<PropertyType> TravelSystem::Collect(const std::string& discipleId, bool rewarded) {
  Disciple* disciple = DiscipleSystem::GetDisciple(discipleId);
  if (!disciple || disciple->YLState() != State::Waiting) return {};
  std::vector<PropertyType> paid;
  // The rewards are copied and the task removed before StartYouLi, which overwrites the first and
  // clears the id of the second. It also leaves the Waiting state, so a second call pays nothing.
  if (rewarded) paid = disciple->GetData().Rewards;
  if (const auto task = SavedTaskOf(*disciple)) TaskSystem::RemoveTask(*task);
  disciple->StartYouLi();
  DataManager().AddProperty(paid);
  return paid;
}

void TravelSystem::Resume(Disciple& disciple) { disciple.ResumeYouLi(); }

void TravelSystem::Forget(const Disciple& disciple) {
  RemoveWalker(disciple, false);
  RefreshDot();
}

void TravelSystem::RemoveWalker(const Disciple& disciple, bool withSmoke) {
  // Taken out of the map before it is recycled, so the map keeps no walker that has gone back to
  // the pool.
  const auto entry = walkers_.extract(disciple.ID());
  auto* walker = entry ? entry.mapped().Get<YouLiDisciple>() : nullptr;
  if (!walker) return;
  // The smoke needs the walker still in its place, so it comes before Recycle.
  if (withSmoke) DropSystem::MakeSmog(walker->Self(), YouLiDisciple::kSmokeSize);
  walker->Recycle();
}

}  // namespace wuguan
