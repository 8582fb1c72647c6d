// Keeps the moments that the saves hold behind the clock. A time that lies ahead of a clock that is believed
// was taken from a wrong one, and would hold back whatever counts from it (the resets, the treasure bowl,
// idle mining, casting) until the real date caught up. Such a time becomes now: what it gave is not given
// again, and what counts from it counts from now.
#pragma once

namespace wuguan {

class SaveSystem;

class StoredTimes {
 public:
  // Writes only the records that change.
  static void KeepBehind(const SaveSystem& saves, double now);
};

}  // namespace wuguan
