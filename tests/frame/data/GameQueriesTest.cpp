/*
 * Checks the queries that work out skill slots, formation power, the best manual and the
 * opponents. Apart from the plain slot table, each test starts a TestRun and fills the save first,
 * because the queries are static and take their disciples and manuals from the current state, not
 * from arguments. Changing the roster between two calls therefore changes the answer.
 */
#include "frame/data/GameQueries.h"

#include <gmock/gmock.h>

#include <set>

#include "tables/disciples/PropertyDiZiName.h"

#include "frame/data/DataManager.h"
#include "support/SavedGame.h"
#include "support/TestRun.h"
#include "tables/facilities/PropertyKungfu.h"

namespace wuguan {
namespace {

TEST(GameQueries, RealmsOpenSkillSlots) {
  // The cases stand on both sides of each step: realm 4 still has one slot and 5 has two, 9 has
  // two and 10 has three.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {4, 1}, {5, 2}, {9, 2}, {10, 3}};
  for (const auto& [realm, slots] : cases) EXPECT_EQ(GameQueries::GetSkillPositionNum(realm), slots) << realm;
}

TEST(GameQueries, AnIdWithoutADiscipleIsAnEmptyPlace) {
  TestRun run;
  DataManager().AddReputation(100'000'000);
  RecordRoster roster({});
  for (const char* id : {"a", "b", "c", "d"}) roster.records.push_back(SampleDisciple(id));
  // Five places are filled, but "gone" has no record yet. It must not count towards a full team or
  // add power, and the disciples after it must still be found.
  SaveSystem().SaveDiscipleEmbattle(1, {"a", "b", "gone", "c", "d"});
  EXPECT_FALSE(GameQueries::EmbattleFullDisciple());
  EXPECT_EQ(GameQueries::GetEmbattleDisciplePower(), 4 * roster.records[0].GetPower());
  roster.records.push_back(SampleDisciple("gone"));
  EXPECT_TRUE(GameQueries::EmbattleFullDisciple());
}

TEST(GameQueries, TheBestManualSetsThePrice) {
  TestRun run;
  EXPECT_EQ(GameQueries::GetMostExpensiveKongfu().Price, 0);
  const auto& manuals = PropertyKungfuManager::Load().Rows();
  const auto best = std::ranges::max_element(manuals, {}, &PropertyKungfu::GetGet);
  // The dearest manual goes in among others, so the answer has to come from comparing prices, not
  // from the order of purchase.
  for (const std::string& id : {manuals[0].ID(), best->ID(), Stored(-5), manuals[1].ID()})
    DataManager().PutInKongfu(id);
  EXPECT_EQ(GameQueries::GetMostExpensiveKongfu().Price, best->GetGet());
}

TEST(GameQueries, OpponentsAreScaledCopiesOfTheBestDisciples) {
  TestRun run;
  EXPECT_TRUE(GameQueries::CopyEnemies(0.8f, 1.0f, true).empty());
  const DiscipleData disciple = SampleDisciple("a", 30);
  StoreDisciples({disciple});

  const auto halves = GameQueries::CopyEnemies(0.5f, false);
  // One disciple is enough for a full team of five, so the last opponent is a copy of the same
  // disciple.
  ASSERT_EQ(halves.size(), 5u);
  EXPECT_EQ(halves[4].GetNei(), disciple.GetNei() / 2);
  EXPECT_TRUE(halves[4].GetSkills().Ids.empty());

  // However many teams are drawn, no two of one team share a given name.
  for (int team = 0; team < 200; ++team) {
    std::set<std::string> given;
    for (const PropertyEnemy& enemy : GameQueries::CopyEnemies(1.f, false)) {
      const std::string& name = enemy.Name();
      const auto& surnames = PropertyDiZiNameManager::Load().Xing();
      const auto surname =
          std::ranges::find_if(surnames, [&](const std::string& s) { return name.starts_with(s); });
      // The surname is cut off to compare given names alone, so the search must have found one
      // before its length is used.
      ASSERT_NE(surname, surnames.end()) << name;
      EXPECT_TRUE(given.insert(name.substr(surname->size())).second) << name;
    }
  }

  for (const PropertyEnemy& enemy : GameQueries::CopyEnemies(0.8f, 1.0f, true)) {
    // The factor is drawn between the two bounds, so a value of 100 may come out anywhere from 80
    // to 100.
    EXPECT_THAT(enemy.GetWai(),
                testing::AllOf(testing::Ge(disciple.GetWai() * 8 / 10), testing::Le(disciple.GetWai())));
    EXPECT_EQ(enemy.PinZhi(), disciple.GetPinZhiString());
    EXPECT_FALSE(enemy.Name().empty());
    EXPECT_EQ(enemy.GetSkills().Ids.size(), 3u);
    EXPECT_FALSE(enemy.Talents().empty());
  }
}

}  // namespace
}  // namespace wuguan
