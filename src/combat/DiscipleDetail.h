#pragma once

namespace wuguan {

// The disciple's detail screen, as the skill, equipment and insight screens above it see it. It connects
// itself to Seam<IDiscipleDetail> for as long as it is open.
class IDiscipleDetail {
 public:
  virtual ~IDiscipleDetail() = default;
  virtual void EquipmentInit() = 0;
  virtual void SkillInit() = 0;
  virtual void RefreshZhenyiLearn() = 0;
};

// Redraws a part of that screen after a change. Nothing happens while it is not open.
struct DiscipleDetail {
  static void RefreshStats();
  static void RefreshSkills();
  static void RefreshInsight();
};

}  // namespace wuguan
