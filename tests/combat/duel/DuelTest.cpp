/*
 * Checks one exchange of blows as plain arithmetic, then whole duels in which each team's fighters
 * are added together.
 */
#include "combat/duel/Duel.h"

#include <gtest/gtest.h>

#include "support/TestRun.h"

namespace wuguan {
namespace {

TEST(DuelTest, ASideThatFallsTakesWhatItHadLeftFromTheOther) {
  struct Case {
    BySide<int> hp, attacks, after;
  };
  // With both standing, each loses the other's attack: 100 - 30 and 90 - 20. In the second row my
  // 30 cannot survive 50, so the rivals lose those 30 instead of 5. When both would fall, my side
  // keeps at least 1.
  for (const Case& c : std::vector<Case>{{{100, 90}, {20, 30}, {70, 70}},
                                         {{30, 100}, {5, 50}, {0, 70}},
                                         {{80, 20}, {50, 10}, {60, 0}},
                                         {{30, 20}, {5, 50}, {10, 0}},
                                         {{20, 20}, {50, 10}, {1, 0}},
                                         {{20, 40}, {50, 10}, {1, 0}}}) {
    EXPECT_EQ(Duel::Trade(c.hp, c.attacks), c.after) << c.hp.Mine << " against " << c.hp.Rivals;
  }
}

TEST(DuelTest, TeamsAreSummedAndEvenEmptyOnesComeToAnEnd) {
  TestRun run;
  Fighter lucky;
  lucky.Stats = {10, 10, 10};
  lucky.Luck = 100;
  const Duel duel = Duel::Decide({{lucky, lucky}, {lucky}});
  EXPECT_EQ(duel.TotalHP, (BySide{300, 150}));
  EXPECT_EQ(duel.Exchanges[0].Blows.Mine.Damage, 40);
  EXPECT_TRUE(duel.Win());
  EXPECT_TRUE(Duel::Decide({{lucky}, {}}).Win());
  // With nobody on either side the duel still ends, but not as a win.
  EXPECT_FALSE(Duel::Decide({}).Win());
}

}  // namespace
}  // namespace wuguan
