/*
 * Puts a head, a name and a team's power on one side's banner. The two public methods only choose
 * the head and name, and Show does the drawing for both. For rivals the choice depends on whether
 * a hall's row, a name of their own or neither is given.
 */
#include "combat/battle/HallBanner.h"

#include "combat/battle/FighterLook.h"
#include "combat/battle/MyHall.h"
#include "tables/enemies/PropertyWuGuanEnemy.h"
#include "tables/plot/PropertyDialogueCharacter.h"

namespace wuguan {

void HallBanner::ShowMine(const Fighters& team) const { Show("HP_1", MyHall::Name(), team); }

void HallBanner::ShowRivals(const Fighters& team, const PropertyWuGuanEnemy* hall, std::string_view name,
                            std::string_view head) const {
  // A hall outranks a given name: with both, name and head are ignored.
  if (!hall && !name.empty()) {
    const FighterLook leader = team.empty() ? FighterLook(std::string(name)) : FighterLook(team.front());
    return Show(head.empty() ? leader.Head() : head, name, team);
  }
  const auto* master = hall ? PropertyDialogueCharacterManager::Load().Find(hall->CharacterID()) : nullptr;
  const std::string hallName = hall ? hall->Name() : FixedText("Battle.Challengers");
  // An empty team has no front(), so the look is then derived from the hall's name.
  const FighterLook leader = team.empty() ? FighterLook(hallName) : FighterLook(team.front());
  Show(master ? master->HeadPic() : leader.Head(), hallName, team);
}

void HallBanner::Show(std::string_view head, std::string_view name, const Fighters& team) const {
  Ept_Master.Init(head, {});
  Text_HallName.SetText(name);
  Text_Power.Format(PowerOf(team));
}

}  // namespace wuguan
