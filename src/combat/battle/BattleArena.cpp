/*
 * Stages a bout whose outcome is already decided. LineUp puts the two chosen fighters in the ring
 * and seats their teammates, and Fight builds a tween of three blows, one for each stat, that ends
 * in Finish. Nothing here changes the result, which is read from the Bout.
 */
#include "combat/battle/BattleArena.h"

#include <cmath>

#include "combat/battle/FighterLook.h"

namespace wuguan {
namespace {

constexpr ByStat<const char*> kBlows = {"punch", "palm", "kick"};
constexpr std::size_t kMostNamesShouted = 3;

std::string NamesOf(const std::vector<PropertySkillType>& buffs) {
  std::string names;
  for (std::size_t i = 0; i < std::min(buffs.size(), kMostNamesShouted); ++i)
    names += (i > 0 ? "·" : "") + buffs[i].Name;
  return names;
}

}  // namespace

// Seats are filled in team order, and teammates beyond the last seat are not shown.
void BattleArena::LineUp(const BySide<Fighters>& teams, BySide<int> places, const Bout& bout) const {
  for (const Side side : kSides) {
    const std::vector<Node> seats = benches_[side].Children();
    auto seat = seats.begin();
    for (const Fighter& fighter : teams[side]) {
      const std::string body = FighterLook(fighter).Body();
      if (fighter.Place == places[side]) {
        ring_.Enter(side, body, NamesOf(bout.Corners[side].Used));
      } else if (seat != seats.end()) {
        const Figure onlooker = *seat++;
        onlooker.SetActive(true);
        onlooker.SetFigure(body);
        onlooker.KeepPlaying("idle");
      }
    }
  }
}

Tween BattleArena::Fight(const Bout& bout, float seconds) const {
  // With 3 seconds each blow gets 1: the wind-up, then the hit and the rest of that second. So
  // `seconds` must be longer than three wind-ups.
  const float blowSeconds = seconds / kStats.size();
  const Tween fight = Tween::Sequence(Life());
  for (const Stat stat : kStats) {
    const Side attacker = bout.WinnerOf(stat);
    // Not negative, as the attacker has the larger stat. On a tie the disciple strikes for 0.
    const float margin = bout.Corners[attacker].Stats[stat] - bout.Corners[Other(attacker)].Stats[stat];
    fight
        .AppendCallback([this, attacker, stat] {
          Img_Stat.SetSprite(FighterLook::StatIcon(stat));
          ring_.Strike(attacker, kBlows[stat]);
        })
        .AppendInterval(Ring::kWindUpSeconds)
        .AppendCallback(
            [this, attacker, margin] { ring_.Land(attacker, static_cast<int>(std::lround(margin)), true); })
        .AppendInterval(blowSeconds - Ring::kWindUpSeconds);
  }
  return fight.AppendCallback([this, winner = bout.Winner()] { Finish(winner); });
}

void BattleArena::Finish(Side winner) const {
  Img_Stat.SetSprite(nullptr);
  ring_.Finish(winner);
}

}  // namespace wuguan
