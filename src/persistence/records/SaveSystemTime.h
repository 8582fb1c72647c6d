// The record of when the daily and weekly resets last ran.
#pragma once

#include <string>

#include "persistence/store/SavedField.h"

namespace wuguan {

// Times are game-clock seconds in plain digits.
struct TimeSave {
  static constexpr const char* kFile = "Time";

  WUGUAN_FIELD_OR_NULL(std::string, LastSaveTime, "0");  // the last daily reset
  WUGUAN_FIELD_OR_NULL(std::string, StartTime);          // the first start, from whose date weeks are counted
  WUGUAN_FIELD(int, WeekNum, -1);                        // the week of the last weekly reset
};

class SaveSystemTime {
 public:
  // The first load stamps StartTime.
  TimeSave LoadTime() const;
  void SaveTime(const TimeSave& save) const;
};

// Whether the clock's calendar questions can be asked of a text taken from a save.
bool IsTimeText(const std::string& text);

}  // namespace wuguan
