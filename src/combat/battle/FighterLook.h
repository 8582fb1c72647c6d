// The pictures of a fighter. Opponents have no looks of their own, so theirs follow from their names. A
// disciple wears its career's and sex's pictures, in one of several looks that its name picks.
#pragma once

#include <string>
#include <string_view>

#include "combat/battle/Fighter.h"

namespace wuguan {

class FighterLook {
 public:
  explicit FighterLook(const Fighter& fighter);
  // A stranger of whom only the name is known.
  explicit FighterLook(const std::string& name);
  // A stranger in one of the kLooks looks of rivals, its sex still told by its name.
  FighterLook(const std::string& name, int look);
  static constexpr int kLooks = 8;
  // The look that the name alone would give, 0 to kLooks - 1.
  int Look() const;
  bool Man() const { return man_; }

  std::string Head() const;
  std::string Body() const;

  // The end of the names of a disciple's pictures, such as "2_1" or "2_1_3".
  static std::string OfDisciple(int career, bool man, std::string_view name);

  static std::string ElementIcon(int element) { return "WuXing_" + std::to_string(element); }
  // The seal of a stat, lettered in the display language.
  static std::string StatIcon(Stat stat);

 private:
  // The number in a rival's pictures' names: the career and its look.
  int RivalLook() const;

  bool rival_ = true;
  int career_ = 1;
  int variant_ = 0;
  bool man_ = true;
  std::string name_;
};

}  // namespace wuguan
