#include <gtest/gtest.h>

#include "frame/data/DataManager.h"
#include "progress/reddots/RedPointConditions.h"
#include "progress/reddots/RedPointTreeSystem.h"
#include "support/TestDisciple.h"
#include "support/TestRun.h"

namespace wuguan {
namespace {

using Detail = RedPointTreeDetailType;

class RedPointsTest : public testing::Test {
 protected:
  int Count(const RedPointPath& path, const std::string& id = {}) { return dots.GetPoint(path, id)->Count(); }

  TestRun run;
  RedPointTreeSystem& dots = RedPointTreeSystem::Instance();
};

TEST_F(RedPointsTest, EveryKindIsAConditionOfTheTree) {
  for (int kind = 0; kind <= static_cast<int>(Detail::BuyRanger); ++kind) {
    const RedPointPath path = RedPointTreeTypeSearch::GetPath(static_cast<Detail>(kind));
    ASSERT_TRUE(dots.HasPoint(path) && dots.HasPoint(path)->Under) << kind;
    EXPECT_NO_THROW(RedPointConditions::GetRefresh(path, "nobody")) << kind;
  }
}

TEST_F(RedPointsTest, TheDrawDotsFollowTheYuanBaoAndOnlyOneIsListed) {
  for (const auto& [owned, lit] : {std::pair{19, 0}, {20, 1}, {180, 2}}) {
    const DataManager data;
    data.AddProperty(PropertyPropertyType::YuanBao,
                     owned - data.GetPropertyNum(PropertyPropertyType::YuanBao));
    EXPECT_EQ(Count({9, 1, 2}), lit) << owned;
  }
  const auto feed = dots.RedUnderTrees();
  EXPECT_EQ(std::ranges::count(feed, "32", &RedPointTree::ExcelID), 1);
  EXPECT_EQ(std::ranges::count(feed, "", &RedPointTree::ExcelID), 0);
}

TEST_F(RedPointsTest, ADisciplesDotsComeAndGoWithIt) {
  DiscipleSystem::Instance().EnterHall();
  const std::string stays = AddTestDisciple().ID();
  Disciple& leaves = AddTestDisciple();
  dots.AddMultPoint(stays, RedPointTreeType::Disciple, RedPointTreeMultType::Dsiciple);
  DataManager().AddProperty(PropertyPropertyType::DiZiJingYan, 100000);
  EXPECT_EQ(Count({3, 1, 2}), 0);
  run.Run(2);
  EXPECT_EQ(Count({3, 1, 2, 1, 1, 1}, stays), 1);
  EXPECT_EQ(Count({3, 1, 2}), 2);

  // Its evaluation is still queued when it leaves.
  dots.Refresh(RedPointTreeType::Disciple, Detail::DiscipleUpdate);
  DiscipleSystem::Instance().RemoveDisciple(leaves);
  run.Run(2);
  EXPECT_EQ(Count({3, 1, 2}), 1);
}

}  // namespace
}  // namespace wuguan
