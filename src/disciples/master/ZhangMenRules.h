#pragma once

#include "disciples/master/ZhangMenSystem.h"

namespace wuguan {

class PropertySkillTalentLevel;

// What the hall master's actions cost and when they are refused. A refusal is toasted, and changes nothing.
class ZhangMenRules {
 public:
  explicit ZhangMenRules(ZhangMenSystem& master) : master_(master) {}

  // In ingots; 0 while the change is free.
  int RenameCost() const;
  int SchoolCost() const;
  static int ResetCost();
  static int OpenSlots();
  // 0 for a talent that has not been learnt.
  int LevelOf(const PropertyTalent& talent) const;
  // Null outside levels 1 to 5.
  static const PropertySkillTalentLevel* LevelRow(const PropertyTalent& talent, int level);

  bool Rename(const std::string& name) const;
  // Even the current school is a change, and returns every point.
  bool ChooseSchool(const PropertyTalentSchool& school) const;
  bool RaiseTotalLevel() const;
  bool RaiseTalent(const PropertyTalent& talent) const;
  // Only a learnt talent that is in no slot, and only into an open one.
  bool Equip(int slotIndex, const PropertyTalent& talent) const;
  bool Reset() const;

  // Whether the actions above would go through now; they say nothing to the player.
  bool TopTotalLevel() const;
  bool CanRaiseTotalLevel() const;
  bool CanRaiseTalent(const PropertyTalent& talent) const;
  // The points buy the next total level, or the next level of some talent of the school.
  bool CanSpendPoints() const;

 private:
  bool HasPoints(int cost) const;

  ZhangMenSystem& master_;
};

}  // namespace wuguan
