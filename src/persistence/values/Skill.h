// A learnt skill or talent, and a skill slot's pending draw.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "persistence/store/SavedField.h"

namespace wuguan {

class PropertySkill;
class PropertyTalent;

struct Skill {
  WUGUAN_FIELD_OR_NULL(std::string, SkillID);  // of a skill row or a talent row; empty for an empty slot
  WUGUAN_FIELD(int, Level);                    // 1 when just learnt

  bool Empty() const { return SkillID.empty(); }
  // Null when the id names no such row.
  const PropertySkill* GetSkill() const;
  const PropertyTalent* GetTalent() const;
  bool operator==(const Skill&) const = default;
};

struct SkillRandom {
  WUGUAN_FIELD_OR_NULL(std::vector<std::string>,
                       SkillRandoms);           // the ids on offer; empty when no draw is pending
  WUGUAN_FIELD_OR_NULL(std::string, Position);  // the cell where a paid spin stopped, in digits

  // Nothing before a spin, and for a position that names no cell.
  std::optional<int> GetPosition() const;
  bool operator==(const SkillRandom&) const = default;
};

}  // namespace wuguan
