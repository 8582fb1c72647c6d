// The hall master's record: the hall's name, the talent school, and the talents learnt and equipped. Make one
// on the spot. It reads the save when made and rewrites it on every change, so two do not see each other's
// changes. Prices and refusals are ZhangMenRules'.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/kit/DataEncryptManager.h"
#include "persistence/values/Skill.h"

namespace wuguan {

class PropertyTalentSchool;

class ZhangMenSystem {
 public:
  static constexpr int kSlots = 5;
  static constexpr int kTopTalentLevel = 5;
  static constexpr int kEmptySlot = -1;

  struct ZhangMenData {
    WUGUAN_FIELD(std::string, WuGuanName);
    WUGUAN_FIELD(std::string, WuGuanTitle);
    WUGUAN_FIELD(Encoded, TalentType);   // the school's row; empty for none
    WUGUAN_FIELD(bool, FreeChangeName);  // both true once the free change has been used
    WUGUAN_FIELD(bool, FreeChangeTalentType);
    WUGUAN_FIELD(std::vector<Skill>, UnlockTalents);  // in the order first learnt
    WUGUAN_FIELD(std::vector<int>, UsingTalents);     // by slot: a position in UnlockTalents, or kEmptySlot
    WUGUAN_FIELD_OR_NULL(Encoded, TalentLevel);       // the total level; empty for 0
  };

  ZhangMenSystem();

  const ZhangMenData& GetZhangMenData() const { return zhangMenData_; }
  // The hall's name as shown: the default name, which a new save stores in the language of its day, is shown
  // in the display language.
  std::string ShownWuGuanName() const;
  // Null without a school.
  const PropertyTalentSchool* GetTalentType() const;
  // Five rows in slot order, null for an empty slot.
  std::vector<const PropertyTalent*> GetTalents() const;
  // The equipped talents in slot order.
  std::vector<Skill> GetUsingTalentsNotNull() const;
  std::optional<Skill> GetLearnt(std::string_view talentId) const;
  bool IsUsing(std::string_view talentId) const;
  // Some learnt talent is in no slot.
  bool HasIdleTalent() const;
  int TotalLevel() const;
  // What the reputation level has granted, less what has been learnt. Points are never stored.
  int GetRemindedTalentPoint() const;
  bool ReductTalentPoint(int cost) const { return GetRemindedTalentPoint() >= cost; }

  void ChangeName(std::string name);
  void ChangeTalentType(Encoded id);
  // Uses up the free change of school; false when it is gone already.
  bool FreeChangeTalentType();
  void UpdateTalentLevel();
  // Learns the talent, or raises it by one level.
  void UpdateTalentSkillLevel(const Encoded& id);
  void UpdateUsingTalent(int slotIndex, const Skill& skill);
  // Forgets every talent and the total level, which returns all points.
  void ResetTalent();

 private:
  void SaveData() const;

  ZhangMenData zhangMenData_;
};

}  // namespace wuguan
