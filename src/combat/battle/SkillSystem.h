// Tries fighters' skills and talents at the six moments of a team battle, and grants those that fire as
// buffs.
#pragma once

#include <functional>

#include "combat/battle/Fighter.h"

namespace wuguan {

class SkillSystem {
 public:
  // `realScore` also counts the bouts that are decided but not yet on the board.
  explicit SkillSystem(std::function<BySide<int>()> realScore) : realScore_(std::move(realScore)) {}

  // A condition on the opponent is not met while there is none.
  void TriggerTime(Fighter& owner, const Fighter* opponent, SkillMoment moment) const;
  void TriggerTime(Fighters& team, const Fighter* opponent, SkillMoment moment) const;

 private:
  bool Met(const PropertySkillType& skill, const Fighter& owner, const Fighter* opponent) const;

  std::function<BySide<int>()> realScore_;
};

}  // namespace wuguan
