// A disciple or an opponent as a fight sees it. It is a copy, so nothing in a fight touches the roster.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "combat/battle/PropertySkillType.h"
#include "combat/battle/Side.h"

namespace wuguan {

class PropertyEnemy;
struct DiscipleData;
struct Skill;

enum Stat { kWai, kNei, kQing };
inline constexpr std::array kStats = {kWai, kNei, kQing};
template <class T>
using ByStat = std::array<T, kStats.size()>;

struct Fighter {
  Fighter() = default;
  // Every disciple carries the hall master's talents as well as its own skills.
  explicit Fighter(const DiscipleData& disciple, const std::vector<Skill>& talents);
  explicit Fighter(const DiscipleData& disciple);
  explicit Fighter(const PropertyEnemy& row);

  int GetPower() const { return Stats[kWai] + Stats[kNei] + Stats[kQing]; }
  // The largest stat; a tie goes to the earlier.
  Stat Focus() const;
  // The chance of a perfect play that a luck gives an opponent, and anyone whose luck a skill has changed.
  static float ChanceOfLuck(float luck);

  Side Team = Side::Mine;
  int Place = 0;  // in its team, from 1; the battle sets it
  std::string Name;
  ByStat<int> Stats{};
  float Luck = 0;
  float PerfectPlay = 0;
  int Element = 0;
  int Career = 0;
  bool IsMan = true;
  int PinZhi = 1;
  std::string PinZhiText;
  std::vector<PropertySkillType> Skills;  // skills first, then talents
  std::vector<PropertySkillType> Buffs;
};

using Fighters = std::vector<Fighter>;

Fighters FightersOf(const std::vector<PropertyEnemy>& rows);
int PowerOf(const Fighters& team);

}  // namespace wuguan
