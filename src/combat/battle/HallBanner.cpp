#include "combat/battle/HallBanner.h"

#include "combat/battle/FighterLook.h"
#include "combat/battle/MyHall.h"
#include "tables/enemies/PropertyWuGuanEnemy.h"
#include "tables/plot/PropertyDialogueCharacter.h"

namespace wuguan {

void HallBanner::ShowMine(const Fighters& team) const { Show("HP_1", MyHall::Name(), team); }

void HallBanner::ShowRivals(const Fighters& team, const PropertyWuGuanEnemy* hall) const {
  const auto* master = hall ? PropertyDialogueCharacterManager::Load().Find(hall->CharacterID()) : nullptr;
  const std::string name = hall ? hall->Name() : FixedText("Battle.Challengers");
  const FighterLook leader = team.empty() ? FighterLook(name) : FighterLook(team.front());
  Show(master ? master->HeadPic() : leader.Head(), name, team);
}

void HallBanner::Show(std::string_view head, std::string_view name, const Fighters& team) const {
  Ept_Master.Init(head, {});
  Text_HallName.SetText(name);
  Text_Power.Format(PowerOf(team));
}

}  // namespace wuguan
