#pragma once

#include <string>

#include "progress/reddots/RedPointTreeTypeSearch.h"

namespace wuguan {

// What lights each dot. A condition reads the saves and tables afresh and changes nothing.
class RedPointConditions {
 public:
  static constexpr int kInsightSlots = 10;

  // False for a path without a condition, and for an id that names no disciple or ranger.
  static bool GetRefresh(const RedPointPath& path, const std::string& id = {});
  // The dot leads into a screen whose function is not unlocked yet: nothing there can be done.
  static bool Locked(const RedPointPath& path);
};

}  // namespace wuguan
