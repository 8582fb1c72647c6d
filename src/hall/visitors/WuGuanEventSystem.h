#pragma once

#include "frame/ui/MainScreen.h"
#include "hall/guests/PeopleSystem.h"
#include "persistence/seams/HallVisitors.h"
#include "persistence/values/WuGuanEvent.h"

namespace wuguan {

// The arrivals and departures of special guests and of rivals' challenges, and the harm that two of the
// guests do while they stay.
class WuGuanEventSystem final : public IVisitorArrivals, public IHallVisitors, public IVisitorIcons {
 public:
  // Connects itself, which must happen before the main screen opens.
  WuGuanEventSystem();
  static WuGuanEventSystem& Instance();

  // Lets a saved prankster or thief go on.
  void Enable();

  bool AddSpecialGuest() override;
  bool AddWuGuanEvent() override;
  // The guest has already left the save.
  void RemoveSpecialGuest(const std::string& id) override;
  // Takes the challenge out of the save and off the screen.
  static void RemoveWuGuanEvent(const WuGuanEvent& event);

  // The challenge as it is saved. Its opponents are made the first time that it is asked for.
  static std::optional<WuGuanEvent> WithOpponents(const WuGuanEvent& event);
  static void PayVictory(const WuGuanEvent& event);

 private:
  Node MakeSpecialGuestIcon(const Node& strip, const std::string& id) override;
  Node MakeWuGuanEventIcon(const Node& strip, const WuGuanEvent& event) override;
  void StartMischief(const std::string& guestId);

  Scope mischief_;
  Scope scope_;
};

}  // namespace wuguan
