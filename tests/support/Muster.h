// Gives a hall disciples, in formation, for tests of fights.
#pragma once

#include "combat/formation/Formation.h"
#include "disciples/roster/DiscipleSystem.h"
#include "frame/data/DataManager.h"
#include "frame/data/GameQueries.h"
#include "support/SavedGame.h"
#include "tables/reputation/PropertyHonorLevel.h"

namespace wuguan {

inline void RaiseHallTo(int level) {
  const int needed = PropertyHonorLevelManager::Load().At(level - 1)->GetHonor();
  DataManager().AddReputation(needed - DataManager().GetReputation());
}

// One disciple for each element given, with the ids "1", "2"…, each stronger than the next and with skills
// of its own. As many as fit join the formation.
inline void Muster(const std::vector<int>& elements, int level = 20) {
  for (int i = 0; i < std::ssize(elements); ++i) {
    DiscipleData disciple = SampleDisciple(std::to_string(i + 1), level - i, 3);
    disciple.Name = GameQueries::GetRandomName();
    disciple.XingID = Stored(elements[i]);
    disciple.CareerID = Stored(i % 4 + 1);
    disciple.IsMan = i % 2 == 0;
    disciple.Lucky = Stored(20);
    disciple.Skills = {Skill{Stored(1 + i), 5}, Skill{Stored(14 + i), 5}, Skill{Stored(20), 5}};
    DiscipleSystem::Instance().AddDisciple(disciple);
    Formation::InUse().Add(disciple.ID);
  }
}

}  // namespace wuguan
