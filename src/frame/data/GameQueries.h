// The half of GameToolsSystem that needs no screen: names, the formation, manuals and made-up opponents. It
// has no state, and rules can use it directly.
#pragma once

#include <string>
#include <vector>

#include "tables/enemies/PropertyEnemy.h"

namespace wuguan {

class Disciple;

class GameQueries {
 public:
  static std::string GetRandomName();
  // 1 to 5.
  static int GetRandomLevel();

  // The places that the reputation has opened.
  static int GetEmbattlePositionNum();
  // The live disciples of the formation in use, by place. Empty places are left out, and an id that no live
  // disciple has is an empty place.
  static std::vector<Disciple*> GetEmbattleDisciple();
  static bool EmbattleFullDisciple();
  static int GetEmbattleDisciplePower();
  // The skill slots that a realm opens.
  static int GetSkillPositionNum(int realm);

  struct KongfuIncome {
    int Price = 0;
    std::string Stored;  // the same, as the manual's cell holds it
  };
  // The highest income among the manuals owned; zero and empty when there is none.
  static KongfuIncome GetMostExpensiveKongfu();

  // The day's mirrors of the five strongest disciples; none before the first disciple.
  static std::vector<PropertyEnemy> GetBestEnemies();
  // A new opponent for each of them, with a name and luck of its own and its stats scaled by its factor.
  static std::vector<PropertyEnemy> CopyEnemies(const std::vector<float>& factors, bool withSkills);
  static std::vector<PropertyEnemy> CopyEnemies(float factor, bool withSkills);
  // Each factor is drawn from `low` to `high`.
  static std::vector<PropertyEnemy> CopyEnemies(float low, float high, bool withSkills);
};

}  // namespace wuguan
