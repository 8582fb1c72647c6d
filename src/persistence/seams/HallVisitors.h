// Tells the hall that a special guest's visit has ended in the save.
#pragma once

#include <string>

namespace wuguan {

class IHallVisitors {
 public:
  virtual ~IHallVisitors() = default;
  // Takes the guest's icon away, stops its mischief and lets the next one come.
  virtual void RemoveSpecialGuest(const std::string& id) = 0;
};

// The calls of IHallVisitors; they do nothing while it is unconnected.
struct HallVisitors {
  static void RemoveSpecialGuest(const std::string& id);
};

}  // namespace wuguan
