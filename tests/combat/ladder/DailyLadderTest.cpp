/*
 * Climbs the daily ladder from the first level to its final reward, then checks a day's reset and
 * the faces given to rivals. The ladder is reached through static functions whose progress lives
 * in the run, so each test starts its own.
 */
#include "combat/ladder/DailyLadder.h"

#include <gtest/gtest.h>

#include "combat/battle/FighterLook.h"
#include "support/Muster.h"
#include "support/TestRun.h"
#include "tables/ladder/PropertyQiecuoLevel.h"

namespace wuguan {
namespace {

TEST(DailyLadderTest, IsClimbedWithABuffEveryThirdLevelAndPaysItsFinalRewardOnce) {
  TestRun run;
  // The missing team is reported before missing tokens, so each refusal needs the earlier
  // condition met first.
  EXPECT_EQ(DailyLadder::ChallengeRefusal(), ExcelTextType::LackEmbattleDisciple);
  Muster({1});
  DataManager().DeductProperty(PropertyPropertyType::QieCuoLing, DailyLadder::Tokens());
  EXPECT_EQ(DailyLadder::ChallengeRefusal(), ExcelTextType::LackChallengeTime);
  DataManager().AddProperty(PropertyPropertyType::QieCuoLing, 1);
  EXPECT_EQ(DailyLadder::Challenge().size(), 5u);

  std::vector<int> buffLevels;
  while (!DailyLadder::ChallengeRefusal()) {
    EXPECT_EQ(DailyLadder::ClaimFinalReward(), ExcelTextType::DailyChallengeNoFinal);
    if (DailyLadder::BuffDue()) {
      buffLevels.push_back(DailyLadder::Level());
      const auto offer = DailyLadder::Offer();
      // Asking again must not draw a new choice; the offer stays the same until a buff is taken.
      EXPECT_EQ(DailyLadder::Offer(), offer);
      DailyLadder::TakeBuff(*offer.at(1));
    }
    // Stopping the test here also keeps a level that cannot be won from looping forever.
    ASSERT_FALSE(DailyLadder::Win(DailyLadder::Level()).empty());
  }
  EXPECT_EQ(buffLevels, (std::vector{4, 7, 10, 13, 16, 19, 22}));
  const Handicap handicap = DailyLadder::GetHandicap();
  // Each of the seven buffs taken shows up either as a point of starting score or as a stat bonus.
  EXPECT_EQ(handicap.StartScore + std::ssize(handicap.Bonuses), 7);
  // This tells that the loop ended at the top and not for want of tokens.
  EXPECT_EQ(DailyLadder::ChallengeRefusal(), ExcelTextType::DailyChallengeFinal);
  EXPECT_TRUE(DailyLadder::Page().empty());

  const PropertyType prize = DailyLadder::FinalReward().at(0);
  const int before = DataManager().GetPropertyNum(prize.PropertyID);
  EXPECT_EQ(DailyLadder::ClaimFinalReward(), std::nullopt);
  EXPECT_EQ(DailyLadder::ClaimFinalReward(), ExcelTextType::Rewarded);
  EXPECT_EQ(DataManager().GetPropertyNum(prize.PropertyID), before + prize.Num);
}

TEST(DailyLadderTest, AResetInTheMiddleOfAChoiceOrABattleLeavesTheNewDayWhole) {
  TestRun run;
  // Neither call fits a ladder at level 1, as happens when the day turns while a choice or battle
  // is open. The win is still paid, but the new day's level does not move.
  DailyLadder::TakeBuff(*DailyLadder::Offer().at(0));
  EXPECT_FALSE(DailyLadder::BuffDue());
  EXPECT_FALSE(DailyLadder::Win(9).empty());
  EXPECT_EQ(DailyLadder::Level(), 1);
}

TEST(DailyLadderTest, APageOfRivalsShowsNoFaceTwiceAndMostAsTheirNamesSuggest) {
  TestRun run;
  constexpr std::size_t kPage = 8;
  const auto& rows = PropertyQiecuoLevelManager::Load().Rows();
  for (std::size_t first = 0; first < rows.size(); first += kPage) {
    std::set<std::string> faces;
    std::size_t asNamed = 0, shown = 0;
    for (std::size_t at = first; at < std::min(rows.size(), first + kPage); ++at, ++shown) {
      const std::string face = DailyLadder::LookOf(rows[at]).Head();
      faces.insert(face);
      asNamed += face == FighterLook(rows[at].Name()).Head();
    }
    // The set drops repeats, so equal sizes mean no face came twice. The last page may be short,
    // which is why shown is counted rather than taken as 8.
    EXPECT_EQ(faces.size(), shown) << "page " << first / kPage + 1;
    // Names that tell a calling keep that calling's looks where they can.
    EXPECT_GE(asNamed, shown / 2) << "page " << first / kPage + 1;
  }
}

}  // namespace
}  // namespace wuguan
