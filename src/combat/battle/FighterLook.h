// The pictures of a fighter. Opponents have no looks of their own, so theirs follow from their names.
#pragma once

#include <string>

#include "combat/battle/Fighter.h"

namespace wuguan {

class FighterLook {
 public:
  explicit FighterLook(const Fighter& fighter);
  // A stranger of whom only the name is known.
  explicit FighterLook(const std::string& name);

  std::string Head() const;
  std::string Body() const;

  static std::string ElementIcon(int element) { return "WuXing_" + std::to_string(element); }
  // The seal of a stat, lettered in the display language.
  static std::string StatIcon(Stat stat);

 private:
  // The number in the pictures' names: the career, and for a rival also its look.
  int Look() const;

  bool rival_ = true;
  int career_ = 1;
  int variant_ = 0;
  bool man_ = true;
};

}  // namespace wuguan
