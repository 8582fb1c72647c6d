// A disciple's letter that waits to be read.
#pragma once

#include <string>

#include "persistence/store/SavedField.h"

namespace wuguan {

struct LetterType {
  WUGUAN_FIELD(std::string, DiscipleID);
  WUGUAN_FIELD(std::string, LetterID);  // the letter's group, as the career-letter table stores it

  bool operator==(const LetterType&) const = default;
};

}  // namespace wuguan
