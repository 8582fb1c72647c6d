// Keeps the main screen's strips (visitors, stage task, to-do list) in step with the game.
#pragma once

#include <string>

namespace wuguan {

struct WuGuanEvent;

class IMainScreenStrips {
 public:
  virtual ~IMainScreenStrips() = default;
  // `id` is the special-guest row's, as the table stores it.
  virtual void AddSpecialGuest(const std::string& id) = 0;
  virtual void RemoveSpecialGuest(const std::string& id) = 0;
  virtual void AddWuGuanEvent(const WuGuanEvent& event) = 0;
  virtual void RemoveWuGuanEvent(const WuGuanEvent& event) = 0;
  virtual void RefreshWuGuanTask() = 0;
  virtual void RefreshToDoList() = 0;
  // A season of the pass has ended with rewards unclaimed: give them, and say so.
  virtual void HandOverSeasonLeftovers() = 0;
};

// The calls of IMainScreenStrips; they do nothing while it is unconnected.
struct MainScreenStrips {
  static void AddSpecialGuest(const std::string& id);
  static void RemoveSpecialGuest(const std::string& id);
  static void AddWuGuanEvent(const WuGuanEvent& event);
  static void RemoveWuGuanEvent(const WuGuanEvent& event);
  static void RefreshWuGuanTask();
  static void RefreshToDoList();
  static void HandOverSeasonLeftovers();
};

}  // namespace wuguan
