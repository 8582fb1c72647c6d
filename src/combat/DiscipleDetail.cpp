/*
 * Passes each refresh to the detail screen that Seam holds at that moment, looked up anew on each
 * call because the screen may have closed.
 */
#include "combat/DiscipleDetail.h"

#include "engine/system/Seam.h"

namespace wuguan {

void DiscipleDetail::RefreshStats() {
  if (auto* screen = Seam<IDiscipleDetail>::Get()) screen->EquipmentInit();
}

void DiscipleDetail::RefreshSkills() {
  if (auto* screen = Seam<IDiscipleDetail>::Get()) screen->SkillInit();
}

void DiscipleDetail::RefreshInsight() {
  if (auto* screen = Seam<IDiscipleDetail>::Get()) screen->RefreshZhenyiLearn();
}

}  // namespace wuguan
