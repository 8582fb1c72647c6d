/*
 * Brings special guests and challenges in and out, keeping the save, the main screen's strips and
 * PeopleSystem in step. An arrival is drawn from the rows that the save still calls valid, then
 * stored; a departure ends by telling PeopleSystem to open that kind of visit again. Two of the
 * guests also start a repeating harm, which lives in mischief_ and ends when that scope is
 * renewed.
 */
#include "hall/visitors/WuGuanEventSystem.h"

#include "engine/system/Seam.h"
#include "frame/data/DataManager.h"
#include "frame/data/GameQueries.h"
#include "hall/drops/DropSystem.h"
#include "hall/guests/NormalGuest.h"
#include "hall/visitors/VisitorIcons.h"
#include "persistence/SaveSystem.h"
#include "persistence/seams/MainScreenStrips.h"
#include "persistence/seams/TaskCounter.h"
#include "tables/RandomSystem.h"
#include "tables/visitors/PropertySpecialGuest.h"
#include "tables/visitors/PropertyWuGuanEvent.h"

namespace wuguan {
namespace {

constexpr std::size_t kMostEvents = 2;
constexpr float kSecondsBetweenHarms = 5;
constexpr float kWeakestRival = 0.8f;

// Marks at most one guest for each call, the first in the list without the mark. The flag takes
// the save's answer, so a refusal leaves the guest unmarked and counts as no harm done.
bool PutOffAGuest() {
  for (NormalGuest* guest : PeopleSystem::Instance().GetNotOnLineGuest()) {
    if (guest->HasSXC) continue;
    return guest->HasSXC = SaveSystem().EventShiXiaoChou();
  }
  return false;
}

}  // namespace

WuGuanEventSystem::WuGuanEventSystem() {
  // The connections hang on scope_ and not on mischief_, which is renewed whenever a guest comes
  // or goes.
  Seam<IVisitorArrivals>::Connect(*this, scope_.Life());
  Seam<IHallVisitors>::Connect(*this, scope_.Life());
  Seam<IVisitorIcons>::Connect(*this, scope_.Life());
}

WuGuanEventSystem& WuGuanEventSystem::Instance() { return Runtime::State<WuGuanEventSystem>(); }

void WuGuanEventSystem::Enable() {
  const std::vector<std::string> guests = SaveSystem().LoadEvent().SpecialGuests;
  // Only the first saved guest is looked at.
  if (!guests.empty()) StartMischief(guests.front());
}

// True when there was no row to draw, or when the save now holds exactly one guest.
bool WuGuanEventSystem::AddSpecialGuest() {
  const SaveSystem saves;
  const auto* row =
      RandomSystem::GetItem(PropertySpecialGuestManager::Load().GetPro(saves.EventGetvalidSpeicalGuest()));
  if (!row) return true;
  saves.EventNewSpecialGuest(*row);
  MainScreenStrips::AddSpecialGuest(row->ID());
  StartMischief(row->ID());
  // Read after the new guest is stored, so the count includes it.
  return saves.LoadEvent().SpecialGuests.size() == 1;
}

bool WuGuanEventSystem::AddWuGuanEvent() {
  const SaveSystem saves;
  const auto* row =
      RandomSystem::GetItem(PropertyWuGuanEventManager::Load().GetPro(saves.EventGetvalidWuGuanEvent()));
  if (!row) return true;
  saves.EventNewWuGuanEvent(*row);
  return saves.LoadEvent().WuGuanEvents.size() == kMostEvents;
}

void WuGuanEventSystem::RemoveSpecialGuest(const std::string& id) {
  MainScreenStrips::RemoveSpecialGuest(id);
  // Ends the harm of the guest who leaves, and starts no other.
  mischief_.Renew();
  PeopleSystem::Instance().OpenSpecialGuest();
}

void WuGuanEventSystem::RemoveWuGuanEvent(const WuGuanEvent& event) {
  SaveSystem().EventRemoveWuGuanEvent(event);
  MainScreenStrips::RemoveWuGuanEvent(event);
  PeopleSystem::Instance().OpenWuGuanEvent();
}

// Gives nothing when the challenge is no longer in the save.
std::optional<WuGuanEvent> WuGuanEventSystem::WithOpponents(const WuGuanEvent& event) {
  for (WuGuanEvent& saved : SaveSystem().LoadEvent().WuGuanEvents) {
    if (!saved.Equal(event)) continue;
    if (saved.Enemies.empty()) {
      saved.Enemies = GameQueries::CopyEnemies(kWeakestRival, 1, true);
      // Stored at once, so that asking again finds these opponents instead of making others.
      SaveSystem().EventNewWuGuanEventInputEnemies(saved);
    }
    return saved;
  }
  return std::nullopt;
}

// Leaves the challenge in place; taking it away is the work of RemoveWuGuanEvent.
void WuGuanEventSystem::PayVictory(const WuGuanEvent& event) {
  TaskCounter::Refresh(TaskType::WuGuanEventSuccess);
  DataManager().AddProperty(event.Rewards);
}

Node WuGuanEventSystem::MakeSpecialGuestIcon(const Node& strip, const std::string& id) {
  auto& icon = FactoryManager::GetTemplateScriptSync<Ept_EventSpecialGuest>(strip);
  icon.Init(id);
  return icon.Self();
}

Node WuGuanEventSystem::MakeWuGuanEventIcon(const Node& strip, const WuGuanEvent& event) {
  auto& icon = FactoryManager::GetTemplateScriptSync<Ept_EventWuGuanEvent>(strip);
  icon.Init(event);
  return icon.Self();
}

// A harm that finds no victim stays due, and is tried again in every step.
void WuGuanEventSystem::StartMischief(const std::string& guestId) {
  // Comes before the check of the row, so that an earlier harm stops even if the new guest does
  // none.
  mischief_.Renew();
  const int row = DataEncryptManager::StringToIntDecoder(guestId);
  if (row != EventSave::kShiXiaoChou && row != EventSave::kWuSi) return;
  // The lambda owns its timer, so each start waits the full five seconds before the first harm.
  Loop::Current().OnFixedStep(mischief_.Life(), [row, time = 0.f]() mutable {
    if (time < kSecondsBetweenHarms) {
      time += Loop::kFixedStep;
    } else if (row == EventSave::kWuSi ? DropSystem::Instance().StealMoney() : PutOffAGuest()) {
      time = 0;
    }
  });
}

}  // namespace wuguan
