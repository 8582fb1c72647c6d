// The record of the visitors: special guests with their small games, and rivals' challenges.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "persistence/store/SavedField.h"
#include "persistence/values/PropertySellType.h"
#include "persistence/values/WuGuanEvent.h"

namespace wuguan {

class PropertySpecialGuest;
class PropertyWuGuanEvent;

struct EventSave {
  static constexpr const char* kFile = "Event";
  static constexpr int kFullDriveDegree = 100;
  // The rows of the two guests who make mischief.
  static constexpr int kShiXiaoChou = 2;
  static constexpr int kWuSi = 3;

  WUGUAN_FIELD(std::vector<std::string>, SpecialGuests);  // stored ids; the games act on the first
  WUGUAN_FIELD(std::vector<WuGuanEvent>, WuGuanEvents);
  WUGUAN_FIELD_OR_NULL(std::vector<int>, EventSpecialGuestDayTime);  // arrivals left today, by row
  WUGUAN_FIELD_OR_NULL(std::vector<int>, EventWuGuanEventDayTime);
  WUGUAN_FIELD(int, EventOneDriveDegree);
  WUGUAN_FIELD(int, EventOneDriveCount);
  WUGUAN_FIELD(int, EventTwoRemindTime);  // turns left in the dice wager
  WUGUAN_FIELD(int, EventTwoCount);
  WUGUAN_FIELD(int, EventThreeRemindTime);                            // spins left on the wheel
  WUGUAN_FIELD(int, ShiXiaoChouTime);                                 // pranks left
  WUGUAN_FIELD(int, WuShiTime);                                       // thefts left
  WUGUAN_FIELD(PropertyType, Reward);                                 // the advert gift on show
  WUGUAN_FIELD(std::optional<std::vector<PropertySellType>>, Goods);  // the pedlar's; empty once sold out
  WUGUAN_FIELD_OR_NULL(std::vector<PropertyType>, TurnGoods);         // the wheel's prizes
  WUGUAN_FIELD(bool, FristOpenSpecialGuest, true);                    // the guest has not been opened yet
};

class SaveSystemEvent {
 public:
  EventSave GetDefaulEvent() const { return {}; }
  EventSave LoadEvent() const;
  void SaveEvent(const EventSave& save) const;
  // Refills the day's quotas and writes the record.
  void EventReset(EventSave save) const;

  // The row positions that have quota left.
  std::vector<int> EventGetvalidWuGuanEvent() const;
  // Spends the row's quota, draws the rewards and puts the event's icon on the main screen.
  void EventNewWuGuanEvent(const PropertyWuGuanEvent& row) const;
  // Replaces the stored event by this one, which carries its opponents.
  void EventNewWuGuanEventInputEnemies(const WuGuanEvent& event) const;
  void EventRemoveWuGuanEvent(const WuGuanEvent& event) const;

  std::vector<int> EventGetvalidSpeicalGuest() const;
  void EventNewSpecialGuest(const PropertySpecialGuest& row) const;
  // The player opens the guest's game. Only then can the game be played.
  void EventSpecialGuestFirst() const;
  // Takes the guest out of the record, but not out of the hall.
  void EventRemoveSpecialGuest(const std::string& id) const;
  // For a game whose closing ends the visit: takes the guest out of both, unless that guest has already left.
  void EventEndVisit(const std::string& id) const;

  // A guest can leave while the game is still on screen, and another arrive. So these three change nothing
  // while a guest waits who has not been opened, and with no guest present they end nobody's visit. A full
  // gauge ends the visit.
  void EventOne(int eventOneDriveDegree) const;
  // No turns left ends the visit. `count` is not recorded.
  void EventTwo(int time, int count = 0) const;
  // Spends a spin; false when there is none. The last one takes the guest out of the record only.
  bool EventThreeRemove() const;

  void EventThree(const std::vector<PropertyType>& goods) const;
  void EventThreeClear() const;
  void EventFive(const PropertyType& reward) const;
  void EventFiveClear() const;
  void EventSix(const std::vector<PropertySellType>& goods) const;
  void EventSixRemove(const PropertySellType& sell) const;
  void EventSixClear() const;

  // Spend one prank or theft; false when none is left. The last one ends the visit.
  bool EventShiXiaoChou() const;
  bool EventWuSi() const;
};

}  // namespace wuguan
