/*
 * Tracks visiting guests, their small games and the rivals' challenges in one EventSave record.
 * Apart from SaveEvent and EventReset, the operations start from LoadEvent, which brings the quota
 * lists up to the tables and drops visitors without a row. An arrival spends its row's quota and
 * sets the counters of its game; later calls move those counters until the guest at the front of
 * SpecialGuests is removed. Endings that go through SaveVisit write the record and then tell the
 * hall, while EventRemoveSpecialGuest and EventThreeRemove change the record alone.
 */
#include "persistence/records/SaveSystemEvent.h"

#include "frame/kit/DataEncryptManager.h"
#include "frame/kit/TimerSystem.h"
#include "persistence/records/ListEdits.h"
#include "persistence/seams/HallVisitors.h"
#include "persistence/seams/MainScreenStrips.h"
#include "persistence/seams/TaskCounter.h"
#include "persistence/store/RecordFile.h"
#include "persistence/store/TableJson.h"
#include "tables/RandomSystem.h"
#include "tables/visitors/PropertySpecialGuest.h"
#include "tables/visitors/PropertyWuGuanEvent.h"
#include "tables/visitors/PropertyWuGuanEventBonus.h"

namespace wuguan {
namespace {

// Compared with GetGameType() of a guest's row, so the order is fixed: kDiceWager is 2 and
// kPrizeWheel is 3. A guest of another type arrives without touching the three games' counters.
enum GameType { kDriveAway = 1, kDiceWager, kPrizeWheel };

// The list follows the order of the table's rows, which is what lets a quota be found by its row's
// position.
template <class Manager>
std::vector<int> DailyLimits() {
  std::vector<int> limits;
  for (const auto& row : Manager::Load().Rows()) limits.push_back(row.GetDailyLimit());
  return limits;
}

// Gives positions from 0, not ids: quotas of 0, 2 and 1 yield positions 1 and 2. The quotas must
// cover the whole table, since at() throws on a shorter list; LoadEvent pads them beforehand.
template <class Manager>
std::vector<int> RowsWithQuota(const std::vector<int>& quotas) {
  std::vector<int> positions;
  for (int position = 0; position < Manager::Load().Count(); ++position) {
    if (quotas.at(position) > 0) positions.push_back(position);
  }
  return positions;
}

// The flag alone is not enough, because it is already true in a fresh record that has no guest.
bool NewcomerWaits(const EventSave& save) {
  return !save.SpecialGuests.empty() && save.FristOpenSpecialGuest;
}

// The wheel's prizes go whichever guest leaves, while a mischief counter is zeroed for its own
// guest only. A counter left above zero would let SpendMischief succeed later and end the visit of
// whoever is then in front.
void RemoveGuest(EventSave& save, const std::string& id) {
  RemoveFirst(save.SpecialGuests, id);
  save.TurnGoods.clear();
  const int row = DataEncryptManager::StringToIntDecoder(id);
  if (row == EventSave::kShiXiaoChou) save.ShiXiaoChouTime = 0;
  if (row == EventSave::kWuSi) save.WuShiTime = 0;
}

// Writes the record. When the visit is over, the guest leaves in the same write, and then leaves the hall.
void SaveVisit(EventSave save, bool over) {
  // With nobody present a finished game still has its counters written, and front() is never
  // called on an empty list.
  if (!over || save.SpecialGuests.empty()) return SaveRecord(save);
  // A copy, because RemoveGuest erases the element that front() refers to and still reads the id
  // afterwards.
  const std::string id = save.SpecialGuests.front();
  RemoveGuest(save, id);
  SaveRecord(save);
  HallVisitors::RemoveSpecialGuest(id);
}

// The member pointer lets both mischief guests share this path. From 2 the counter is written as 1
// and the visit goes on; from 1 it reaches 0 and the guest leaves; at 0 nothing is written.
bool SpendMischief(EventSave save, int EventSave::*usesLeft) {
  if (save.*usesLeft <= 0) return false;
  const bool over = --(save.*usesLeft) == 0;
  SaveVisit(std::move(save), over);
  return true;
}

}  // namespace

// Repairs only the copy it returns; the file keeps its old content until a caller writes the
// record.
EventSave SaveSystemEvent::LoadEvent() const {
  auto save = LoadRecord<EventSave>();
  const auto& guests = PropertySpecialGuestManager::Load();
  const auto& events = PropertyWuGuanEventManager::Load();
  // A table can have more rows than the stored list has quotas, and the at() calls below need an
  // entry for each row.
  PadTo(save.EventSpecialGuestDayTime, guests.Count());
  PadTo(save.EventWuGuanEventDayTime, events.Count());
  // A visitor without a row could be neither shown nor sent away, and would keep all others out.
  std::erase_if(save.SpecialGuests, [&](const std::string& id) { return !guests.Find(id); });
  std::erase_if(save.WuGuanEvents,
                [&](const WuGuanEvent& event) { return !events.Find(event.WuGuanEventType); });
  return save;
}

void SaveSystemEvent::SaveEvent(const EventSave& save) const { SaveRecord(save); }

// Only the two quota lists are replaced, so guests and games in progress carry on. Unspent quota
// is not added up: a row limited to 3 with 1 left returns to 3.
void SaveSystemEvent::EventReset(EventSave save) const {
  save.EventSpecialGuestDayTime = DailyLimits<PropertySpecialGuestManager>();
  save.EventWuGuanEventDayTime = DailyLimits<PropertyWuGuanEventManager>();
  SaveEvent(save);
}

std::vector<int> SaveSystemEvent::EventGetvalidWuGuanEvent() const {
  return RowsWithQuota<PropertyWuGuanEventManager>(LoadEvent().EventWuGuanEventDayTime);
}

void SaveSystemEvent::EventNewWuGuanEvent(const PropertyWuGuanEvent& row) const {
  // TimeStick becomes the event's key: replacing and removing an event match on it alone.
  WuGuanEvent event{.WuGuanEventType = row.ID(), .TimeStick = TimerSystem::GetTimeStr()};
  const auto rewards = PropertyWuGuanEventBonusManager::Load().GetPro(row.BonusGroup());
  for (const auto* reward : RandomSystem::GetItemListRepe(rewards, row.GetBonusCount()))
    event.Rewards.push_back(reward->Stack());

  ChangeRecord(LoadEvent(), [&](EventSave& save) {
    // Row ids count from 1 and list positions from 0, so the row with id 4 spends the quota at
    // position 3.
    AddTo(save.EventWuGuanEventDayTime.at(row.GetID() - 1), -1);
    save.WuGuanEvents.push_back(event);
  });
  MainScreenStrips::AddWuGuanEvent(event);
}

void SaveSystemEvent::EventNewWuGuanEventInputEnemies(const WuGuanEvent& event) const {
  ChangeRecord(LoadEvent(), [&](EventSave& save) {
    // An event that has been removed in the meantime is not added back.
    const auto stored = std::ranges::find(save.WuGuanEvents, event.TimeStick, &WuGuanEvent::TimeStick);
    if (stored != save.WuGuanEvents.end()) *stored = event;
  });
}

void SaveSystemEvent::EventRemoveWuGuanEvent(const WuGuanEvent& event) const {
  ChangeRecord(LoadEvent(), [&](EventSave& save) {
    RemoveFirst(save.WuGuanEvents, event.TimeStick, &WuGuanEvent::TimeStick);
  });
}

std::vector<int> SaveSystemEvent::EventGetvalidSpeicalGuest() const {
  return RowsWithQuota<PropertySpecialGuestManager>(LoadEvent().EventSpecialGuestDayTime);
}

void SaveSystemEvent::EventNewSpecialGuest(const PropertySpecialGuest& row) const {
  ChangeRecord(LoadEvent(), [&row](EventSave& save) {
    AddTo(save.EventSpecialGuestDayTime.at(row.GetID() - 1), -1);
    save.SpecialGuests.push_back(row.ID());
    // The counters belong to the record and not to a guest, so whatever the previous player of the
    // same game left must be overwritten. The drive-away gauge climbs from 0; the other two count
    // down from the row's duration.
    switch (row.GetGameType()) {
      case kDriveAway: save.EventOneDriveDegree = save.EventOneDriveCount = 0; break;
      case kDiceWager: save.EventTwoRemindTime = row.GetDuaration(); break;
      case kPrizeWheel: save.EventThreeRemindTime = row.GetDuaration(); break;
      default: break;
    }
    // Mischief goes by row and not by game type, so such a guest can have a game counter set as
    // well.
    if (row.GetID() == EventSave::kShiXiaoChou) save.ShiXiaoChouTime = row.GetDuaration();
    if (row.GetID() == EventSave::kWuSi) save.WuShiTime = row.GetDuaration();
    save.FristOpenSpecialGuest = true;
  });
}

void SaveSystemEvent::EventSpecialGuestFirst() const {
  EventSave save = LoadEvent();
  // Once the flag is down, further calls stop here and do not refresh the task again until another
  // guest arrives.
  if (!save.FristOpenSpecialGuest) return;
  save.FristOpenSpecialGuest = false;
  SaveEvent(save);
  TaskCounter::Refresh(TaskType::SpecialGuest);
}

void SaveSystemEvent::EventRemoveSpecialGuest(const std::string& id) const {
  ChangeRecord(LoadEvent(), [&](EventSave& save) { RemoveGuest(save, id); });
}

void SaveSystemEvent::EventEndVisit(const std::string& id) const {
  const EventSave save = LoadEvent();
  // The id test catches a guest who has already left. The last test catches a new arrival with the
  // same id, whom the player has not opened yet.
  if (save.SpecialGuests.empty() || save.SpecialGuests.front() != id || NewcomerWaits(save)) return;
  SaveVisit(save, /*over=*/true);
}

void SaveSystemEvent::EventOne(int eventOneDriveDegree) const {
  EventSave save = LoadEvent();
  if (NewcomerWaits(save)) return;
  save.EventOneDriveDegree = eventOneDriveDegree;
  save.EventOneDriveCount = 0;
  // Tested by equality: a degree of 99 is stored and the game goes on, while 100 ends the visit.
  SaveVisit(std::move(save), eventOneDriveDegree == EventSave::kFullDriveDegree);
}

void SaveSystemEvent::EventTwo(int time, int /*count*/) const {
  EventSave save = LoadEvent();
  if (NewcomerWaits(save)) return;
  save.EventTwoRemindTime = time;
  SaveVisit(std::move(save), time == 0);
}

bool SaveSystemEvent::EventThreeRemove() const {
  EventSave save = LoadEvent();
  if (save.EventThreeRemindTime <= 0 || NewcomerWaits(save)) return false;
  // With no guest present the spin is still spent. When the last spin removes the guest,
  // RemoveGuest clears TurnGoods too, so a caller that needs the prizes must read them before this
  // call.
  if (--save.EventThreeRemindTime == 0 && !save.SpecialGuests.empty()) {
    RemoveGuest(save, std::string(save.SpecialGuests.front()));
  }
  SaveEvent(save);
  return true;
}

void SaveSystemEvent::EventThree(const std::vector<PropertyType>& goods) const {
  ChangeRecord(LoadEvent(), [&](EventSave& save) { save.TurnGoods = goods; });
}

void SaveSystemEvent::EventThreeClear() const { EventThree({}); }

void SaveSystemEvent::EventFive(const PropertyType& reward) const {
  ChangeRecord(LoadEvent(), [&](EventSave& save) { save.Reward = reward; });
}

void SaveSystemEvent::EventFiveClear() const {
  ChangeRecord(LoadEvent(), [](EventSave& save) { save.Reward.Empty(); });
}

void SaveSystemEvent::EventSix(const std::vector<PropertySellType>& goods) const {
  ChangeRecord(LoadEvent(), [&](EventSave& save) { save.Goods = goods; });
}

void SaveSystemEvent::EventSixRemove(const PropertySellType& sell) const {
  ChangeRecord(LoadEvent(), [&](EventSave& save) {
    // Removing the last item leaves a list that is present but empty, whereas EventSixClear leaves
    // no list at all.
    if (save.Goods) RemoveFirst(*save.Goods, sell);
  });
}

void SaveSystemEvent::EventSixClear() const {
  ChangeRecord(LoadEvent(), [](EventSave& save) { save.Goods.reset(); });
}

bool SaveSystemEvent::EventShiXiaoChou() const {
  return SpendMischief(LoadEvent(), &EventSave::ShiXiaoChouTime);
}

bool SaveSystemEvent::EventWuSi() const { return SpendMischief(LoadEvent(), &EventSave::WuShiTime); }

}  // namespace wuguan
