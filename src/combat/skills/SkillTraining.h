#pragma once

namespace wuguan {

class Disciple;
class PropertySkill;
class PropertySkillTalentLevel;

// The raising and forgetting of the skill in one of a disciple's slots.
class SkillTraining {
 public:
  static constexpr int kTopLevel = 5;
  static constexpr int kForgetPrice = 1;  // MengPoTang

  // `slot` counts from 0.
  SkillTraining(Disciple& disciple, int slot) : disciple_(disciple), slot_(slot) {}

  // Null for an empty slot.
  const PropertySkill* Learnt() const;
  const PropertySkillTalentLevel* CurrentLevel() const;
  // Also null at the top level.
  const PropertySkillTalentLevel* NextLevel() const;

  // Both are false, and change nothing, when the price is short.
  bool Upgrade() const;
  bool Forget() const;

 private:
  const PropertySkillTalentLevel* LevelAhead(int steps) const;

  Disciple& disciple_;
  int slot_;
};

}  // namespace wuguan
