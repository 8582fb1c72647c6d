#include "combat/DiscipleDetail.h"


namespace wuguan {

void DiscipleDetail::RefreshStats() {}
void DiscipleDetail::RefreshSkills() {}
void DiscipleDetail::RefreshInsight() {}

}  // namespace wuguan
