// The first day of a new save, earned by touch alone.
#include "playtest/Steward.h"

#include <gtest/gtest.h>

#include "frame/data/DataManager.h"
#include "persistence/SaveSystem.h"

namespace wuguan {
namespace {

TEST(Steward, TheFirstDayBringsCoinsWithinTwoMinutesADiscipleAndAWonFight) {
  Playtest play{{.tutorial = true}};
  Steward steward(play);
  SCOPED_TRACE(steward.PlayDay());
  play.Enter();
  EXPECT_LT(steward.SecondsToFirstCoins().value(), 120);
  EXPECT_FALSE(DataManager().GetDisciple().empty());
  EXPECT_GE(SaveSystem().LoadTask().WuGuanTaskStage, 4);
  EXPECT_GE(SaveSystem().LoadFuBen().WuGuanEnemyLever, 3);
}

}  // namespace
}  // namespace wuguan
