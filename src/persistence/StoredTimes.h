// Keeps the moments that the saves hold behind the clock. A time that lies ahead of a clock that is believed
// was taken from a wrong one, and would hold back whatever counts from it (the resets, the treasure bowl,
// idle mining, casting) until the real date caught up. Such a time becomes now: what it gave is not given
// again, and what counts from it counts from now. An end time (a crop, a brew, a travel, a reading) may lie
// ahead, but never further than the longest that it can take: one left beyond that comes back to now plus
// that length.
#pragma once

namespace wuguan {

class SaveSystem;
struct DiscipleData;
struct RangerData;

class StoredTimes {
 public:
  // Writes only the records that change, then has the live disciples, rangers, plots and vats do the same.
  static void KeepBehind(const SaveSystem& saves, double now);

  // The same for one record; true when it changed.
  static bool KeepBehind(DiscipleData& disciple, double now);
  static bool KeepBehind(RangerData& ranger, double now);
  // For an end time that can lie at most `longest` seconds ahead.
  static bool KeepWithin(double& end, double longest, double now);
};

}  // namespace wuguan
