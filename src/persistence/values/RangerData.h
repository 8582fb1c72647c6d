// The saved state of one hired ranger.
#pragma once

#include <string>
#include <vector>

#include "persistence/store/SavedField.h"

namespace wuguan {

struct RangerData {
  WUGUAN_FIELD(std::string, ID);  // as the ranger table stores it
  WUGUAN_FIELD(int, Lever, 1);
  WUGUAN_FIELD_OR_NULL(std::string, TimeTrick);  // when the current cycle or rest began, in whole seconds
  WUGUAN_FIELD(int, Exp);                        // intimacy points
  WUGUAN_FIELD(int, RaiseSalary);                // raises so far
  WUGUAN_FIELD(bool, PaidSalary);
  WUGUAN_FIELD(bool, RaisedSalaryToday);          // today's roll for a raise is done
  WUGUAN_FIELD(std::vector<int>, StoryIngotGet);  // the stories whose reward was claimed
  WUGUAN_FIELD_OR_NULL(std::string, QuestionID);
  WUGUAN_FIELD(int, StartType2RemindTime);  // uses left in the current spell of work

  bool operator==(const RangerData&) const = default;
};

}  // namespace wuguan
