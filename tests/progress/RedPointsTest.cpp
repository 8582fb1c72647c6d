/*
 * Checks the tree of red dots from three sides: the counts its points hold, the conditions that
 * decide them, and the audit that compares the two. A change in the game's data leads to new
 * evaluations, and some of these are queued, so tests let time run before they read a count. The
 * condition tests skip the tree and ask RedPointConditions directly. The later tests run through
 * whole situations, such as a day going by or a screen being unlocked, and end with an audit that
 * must find nothing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "combat/forge/Casting.h"
#include "combat/insight/ZhenyiQueue.h"
#include "combat/skills/SkillRoulette.h"
#include "disciples/master/ZhangMenSystem.h"
#include "engine/system/WorkScope.h"
#include "frame/data/DataManager.h"
#include "frame/ui/PanelKit.h"
#include "frame/ui/Tools.h"
#include "playtest/DotAudit.h"
#include "playtest/Playtest.h"
#include "progress/reddots/RedPointConditions.h"
#include "progress/reddots/RedPointTreeSystem.h"
#include "support/SavedGame.h"
#include "support/TestDisciple.h"
#include "support/TestRanger.h"
#include "support/TestRun.h"
#include "tables/disciples/PropertyDiZiKongfuLevel.h"
#include "tables/reputation/PropertyHonorLevel.h"
#include "tables/talents/PropertyTalent.h"

namespace wuguan {
namespace {

using Detail = RedPointTreeDetailType;

class RedPointsTest : public testing::Test {
 protected:
  // A point above the leaves adds up what is lit beneath it, so a result of 2 can mean two
  // disciples with one dot each. The id picks one owner's point and stays empty for points without
  // an owner.
  int Count(const RedPointPath& path, const std::string& id = {}) { return dots.GetPoint(path, id)->Count(); }
  // As the widgets of the main screen would, and lets the evaluations run.
  void RefreshEveryDot() {
    for (int root = 0; root <= static_cast<int>(RedPointTreeType::MenuPanel); ++root)
      dots.RefreshAllUnder(*dots.HasPoint({root}));
    run.Run(3);
  }

  // Members are set up in the order written: the run stands before the tree's instance is fetched.
  TestRun run;
  RedPointTreeSystem& dots = RedPointTreeSystem::Instance();
};

TEST_F(RedPointsTest, EveryKindIsAConditionOfTheTree) {
  for (int kind = 0; kind <= static_cast<int>(Detail::BuyRanger); ++kind) {
    const RedPointPath path = RedPointTreeTypeSearch::GetPath(static_cast<Detail>(kind));
    ASSERT_TRUE(dots.HasPoint(path) && dots.HasPoint(path)->Under) << kind;
    // An evaluation may name an owner who no longer exists, so an unknown id must give an answer
    // and not an exception.
    EXPECT_NO_THROW(RedPointConditions::GetRefresh(path, "nobody")) << kind;
  }
}

TEST_F(RedPointsTest, TheDrawDotsFollowTheYuanBaoAndOnlyOneIsListed) {
  const int shopLevel = PanelKit::LevelOf(GameFunction::InsightShop);
  // Levels count from 1 and table rows from 0, hence the minus one.
  DataManager().AddReputation(PropertyHonorLevelManager::Load().At(shopLevel - 1)->GetHonor());
  for (const auto& [owned, lit] : {std::pair{19, 0}, {20, 1}, {180, 2}}) {
    const DataManager data;
    // Adds the difference to reach the exact amount: going from 20 to 180 adds 160. The first dot
    // lights at 20 and the second at 180.
    data.AddProperty(PropertyPropertyType::YuanBao,
                     owned - data.GetPropertyNum(PropertyPropertyType::YuanBao));
    EXPECT_EQ(Count({9, 1, 2}), lit) << owned;
  }
  // Both draw dots are lit at this point, yet the list may show their entry just once, and no
  // entry without an id.
  const auto feed = dots.RedUnderTrees();
  EXPECT_EQ(std::ranges::count(feed, "32", &RedPointTree::ExcelID), 1);
  EXPECT_EQ(std::ranges::count(feed, "", &RedPointTree::ExcelID), 0);
}

TEST_F(RedPointsTest, WithinAPieceOfWorkADotIsDecidedOnceAtItsEndOnTheLastState) {
  using enum PropertyPropertyType;
  const DataManager data;
  data.AddReputation(
      PropertyHonorLevelManager::Load().At(PanelKit::LevelOf(GameFunction::InsightShop) - 1)->GetHonor());
  data.AddProperty(YuanBao, -data.GetPropertyNum(YuanBao));
  int decided = 0;
  // The amount passes through 180, 10 and 20. Decided at each step the dots would show 2 on the
  // way; here the count stays 0 until the work closes and then becomes 1, which fits the final 20.
  Guarded([&] {
    data.AddProperty(YuanBao, 180);
    data.AddProperty(YuanBao, -170);
    data.AddProperty(YuanBao, 10);
    EXPECT_EQ(Count({9, 1, 2}), 0);
    // Registered after the changes, this callback reads 1, so the dots are already decided when it
    // runs.
    WorkScope::AtClose([&] { decided = Count({9, 1, 2}); });
  });
  EXPECT_EQ(decided, 1);
  EXPECT_EQ(Count({9, 1, 2}), 1);
  // Outside any, at once.
  data.AddProperty(YuanBao, 160);
  // Now 20 plus 160 makes 180 again, and with no work open the second dot is there without any
  // time passing.
  EXPECT_EQ(Count({9, 1, 2}), 2);
}

TEST_F(RedPointsTest, ADisciplesDotsComeAndGoWithIt) {
  DiscipleSystem::Instance().EnterHall();
  const std::string stays = AddTestDisciple().ID();
  // Added last and kept as a reference because this one is removed below; of the other just the id
  // is needed.
  Disciple& leaves = AddTestDisciple();
  dots.AddMultPoint(stays, RedPointTreeType::Disciple, RedPointTreeMultType::Dsiciple);
  DataManager().AddProperty(PropertyPropertyType::DiZiJingYan, 100000);
  // Still 0 although the experience is there, because a disciple's evaluation waits in a queue
  // until time runs.
  EXPECT_EQ(Count({3, 1, 2}), 0);
  run.Run(2);
  EXPECT_EQ(Count({3, 1, 2, 1, 1, 1}, stays), 1);
  EXPECT_EQ(Count({3, 1, 2}), 2);

  // Its evaluation is still queued when it leaves.
  dots.Refresh(RedPointTreeType::Disciple, Detail::DiscipleUpdate);
  DiscipleSystem::Instance().RemoveDisciple(leaves);
  run.Run(2);
  // The queued evaluation of the disciple who left must neither light a dot nor keep the old one
  // counted.
  EXPECT_EQ(Count({3, 1, 2}), 1);
}

using enum PropertyPropertyType;

// A negative count takes away, which the tests use to reach an exact amount.
void Give(PropertyPropertyType kind, int count) { DataManager().AddProperty(kind, count); }

void GivePieces(int id, int count, int stars = 0) {
  for (int i = 0; i < count; ++i) DataManager().AddEuipment({Stored(id), stars});
}

// Adds the level's full honour and not the missing difference, so it fits a run that has no
// reputation yet.
void ReachReputationLevel(int level) {
  Give(WuGuanShengWang, PropertyHonorLevelManager::Load().At(level - 1)->GetHonor());
}

// Enough reputation for the function, no more.
void Unlock(GameFunction function) { ReachReputationLevel(PanelKit::LevelOf(function)); }

// In the school that a new hall starts with.
void InvestTalentPoints(int totalLevel, int talentsLearnt) {
  // Total levels are bought first and talents second, one level each in table order. The points
  // must already be there; the cases below state what they cost.
  ZhangMenSystem master;
  for (int i = 0; i < totalLevel; ++i) master.UpdateTalentLevel();
  for (int i = 0; i < talentsLearnt; ++i)
    master.UpdateTalentSkillLevel(PropertyTalentManager::Load().At(i)->ID());
}

// The materials of the first piece that the forge lists, a sword.
void GiveSwordMaterials() {
  Give(CuSha, 8);
  Give(MuTan, 4);
}

constexpr int kSword = 1101;

// One situation and the answer expected for it. The set-up runs inside a fresh run, and the name
// is printed when the answer is wrong.
struct DotCase {
  const char* name;
  Detail dot;
  std::function<std::string()> setUp;  // returns the disciple whose dot it is, if any
  bool lit;
};

// Each condition as the player meets it: lit only when its button would do something.
TEST(RedPointConditionsTest, ADotLightsOnlyWhenItsActionWouldGoThrough) {
  // A function and not a number, so that the table is first read from within a case, after its run
  // has been created.
  const auto topLevel = [] { return PropertyDiZiKongfuLevelManager::Load().Count(); };
  // Several cases form pairs that differ in a single condition, so a wrong answer points to the
  // condition that was missed.
  const std::vector<DotCase> cases = {
      {"experience one level below the top", Detail::DiscipleUpdate,
       [&] {
         // Far more than a level costs, so that the level alone decides between this case and the
         // next.
         Give(DiZiJingYan, 100000000);
         return AddTestDisciple({.level = topLevel() - 1}).ID();
       },
       true},
      {"experience at the top level", Detail::DiscipleUpdate,
       [&] {
         Give(DiZiJingYan, 100000000);
         return AddTestDisciple({.level = topLevel()}).ID();
       },
       false},
      {"materials and room in the bag", Detail::EquipmentCast,
       [] {
         Unlock(GameFunction::ForgeMountain);
         GiveSwordMaterials();
         return "";
       },
       true},
      {"materials, but the bag is full with what is queued", Detail::EquipmentCast,
       [] {
         Unlock(GameFunction::ForgeMountain);
         // Leaves a single free place, which the cast below fills while its piece is still in the
         // queue.
         GivePieces(1116, SaveSystem().LoadMine().CompoundCapacity - 1);
         // Two sets: the cast uses one up and the other remains, so the full bag and not a lack of
         // materials keeps the dot dark.
         GiveSwordMaterials();
         GiveSwordMaterials();
         EXPECT_EQ(Casting::Cast(Stored(kSword)), std::nullopt);  // the last place, taken by the queue
         return "";
       },
       false},
      {"three equal pieces below the top star", Detail::EquipmentCompound,
       [] {
         Unlock(GameFunction::ForgeMountain);
         GivePieces(kSword, 3, 4);
         return "";
       },
       true},
      {"three equal pieces at the top star", Detail::EquipmentCompound,
       [] {
         Unlock(GameFunction::ForgeMountain);
         // Five stars is the top, so the same three swords that could be merged at four stars have
         // nowhere to go.
         GivePieces(kSword, 3, 5);
         return "";
       },
       false},
      {"points for the next total level", Detail::ZhangMenTalentPoint,
       [] {
         Unlock(GameFunction::ZhangMen);
         return "";
       },
       true},
      {"points before the hall master's screen opens", Detail::ZhangMenTalentPoint,
       [] {
         // One level short of the screen: points alone must not light a dot that the player cannot
         // follow.
         ReachReputationLevel(PanelKit::LevelOf(GameFunction::ZhangMen) - 1);
         return "";
       },
       false},
      {"points left at the top total level, for a talent", Detail::ZhangMenTalentPoint,
       [] {
         ReachReputationLevel(10);  // 180 points
         // 180 less 170 leaves 10. No total level remains to be bought, but a talent at 4 points
         // is still within reach.
         InvestTalentPoints(5, 0);  // 170 of them
         return "";
       },
       true},
      {"points fewer than the cheapest talent and the next total level", Detail::ZhangMenTalentPoint,
       [] {
         Unlock(GameFunction::ZhangMen);  // 60 points
         // 60 less 35 less 24 leaves 1 point, too few for anything.
         InvestTalentPoints(2, 6);        // 35 and six times 4 of them
         EXPECT_EQ(ZhangMenSystem().GetRemindedTalentPoint(), 1);
         return "";
       },
       false},
      {"a token and a full formation", Detail::DailyChallenge,
       [] {
         Unlock(GameFunction::DailyChallenge);
         Give(QieCuoLing, 1);
         // The size of the formation depends on the reputation level, so it is read from the row
         // of the level just reached and each place is filled.
         const int places = PropertyHonorLevelManager::Load()
                                .At(PanelKit::LevelOf(GameFunction::DailyChallenge) - 1)
                                ->GetZhenPosition();
         for (int place = 0; place < places; ++place) AddTestDisciple({.embattled = true});
         return "";
       },
       true},
      {"a token, but nobody in the formation", Detail::DailyChallenge,
       [] {
         Unlock(GameFunction::DailyChallenge);
         Give(QieCuoLing, 1);
         // The disciple exists but stands outside the formation, which must not count as being
         // ready.
         AddTestDisciple();
         return "";
       },
       false},
      {"an open skill slot and the price of a spin", Detail::DiscipleSkill1,
       [] {
         // Exactly the price, the smallest amount that must light the dot.
         Give(WuXueDian, SkillRoulette::Price());
         return AddTestDisciple({.realm = 1}).ID();
       },
       true},
      {"an open skill slot, but not the price of a spin", Detail::DiscipleSkill1,
       [] { return AddTestDisciple({.realm = 1}).ID(); }, false},
  };
  for (const DotCase& dot : cases) {
    // A new run for each case keeps goods and reputation from leaking into the next. The hall is
    // entered before the set-up, which may add disciples to it.
    TestRun run;
    DiscipleSystem::Instance().EnterHall();
    const std::string id = dot.setUp();
    EXPECT_EQ(RedPointConditions::GetRefresh(RedPointTreeTypeSearch::GetPath(dot.dot), id), dot.lit)
        << dot.name;
  }
}

TEST(RedPointConditionsTest, AWageIsDueOnlyWhenTheCopperIsThere) {
  Playtest play;
  play.Enter();
  HireForFree(RangerId::RuanHongLing);
  // Hired today, paid today: the wage falls due with the next day.
  play.Away(kDay);
  play.Enter();
  const IRanger& ranger = *RangerSystem::Instance().GetRanger(RangerId::RuanHongLing);
  const RedPointPath salary = RedPointTreeTypeSearch::GetPath(Detail::RangerSalary);
  const int wage = ranger.GetSalary(false);
  // If the wage were already paid, the dot would be dark for that reason and the copper check
  // would prove nothing.
  ASSERT_FALSE(ranger.Data().PaidSalary);
  for (const auto& [copper, lit] : {std::pair{wage - 1, false}, {wage, true}}) {
    // Sets the copper to an exact amount: one coin short must stay dark, the full wage must light.
    Give(TongQian, copper - DataManager().GetPropertyNum(TongQian));
    EXPECT_EQ(RedPointConditions::GetRefresh(salary, Stored(1)), lit) << copper;
  }
}

// Nobody opens a screen: the time that passes lights them.
TEST_F(RedPointsTest, TheOreShedAnEndedReadingAndACastPieceLightTheirDotsAsTheGameRuns) {
  DiscipleSystem::Instance().EnterHall();
  Disciple& reader = AddTestDisciple();
  Unlock(GameFunction::ForgeMountain);
  DataManager().AddProperty("4001", 1);
  // The insight was added to the goods just before, so that the reader has something to queue.
  ASSERT_TRUE(ZhenyiQueue(reader).Add("4001"));
  SaveSystem().ResetHangUpMine();
  // The third sword that makes a forging is still in the furnace.
  GivePieces(kSword, 2);
  // Materials for one sword; with the two finished ones it makes the three that a forging needs,
  // once the furnace is done.
  GiveSwordMaterials();
  ASSERT_FALSE(Casting::Cast(Stored(kSword)));
  // Lets the evaluations run first, so that the zeros below are decided answers and not just
  // untouched starting values.
  run.Run(3);
  const RedPointPath reading = RedPointTreeTypeSearch::GetPath(Detail::DiscipleZhenYi1);
  const RedPointPath forging = RedPointTreeTypeSearch::GetPath(Detail::EquipmentCompound);
  EXPECT_EQ(Count(reading, reader.ID()), 0);
  EXPECT_EQ(Count({8, 1, 1}), 0);
  EXPECT_EQ(Count(forging), 0);

  // Skip moves the clock a day ahead, and Run then gives the running game time to notice and light
  // the dots.
  run.Skip(kDay);
  run.Run(5);
  EXPECT_EQ(Count(reading, reader.ID()), 1);
  EXPECT_EQ(Count({8, 1, 1}), 1);
  EXPECT_EQ(Count(forging), 1);
  // Evaluating everything anew must change nothing that matters: the dots lit by time alone have
  // to agree with their conditions.
  RefreshEveryDot();
  EXPECT_TRUE(AuditDots().empty());
}

TEST_F(RedPointsTest, TheAuditNamesADotThatLiesEitherWay) {
  Unlock(GameFunction::InsightShop);
  DiscipleSystem::Instance().EnterHall();
  const std::string id = AddTestDisciple().ID();
  Give(DiZiJingYan, 100000);
  // Brings tree and conditions into agreement first, so that the two offences made below are the
  // whole list.
  RefreshEveryDot();
  const RedPointPath levelUp = RedPointTreeTypeSearch::GetPath(Detail::DiscipleUpdate);
  ASSERT_EQ(Count(levelUp, id), 1);
  EXPECT_TRUE(AuditDots().empty());

  // The experience goes behind the tree's back, and a dot goes out while its cause is still there.
  Give(YuanBao, 20);
  // Removes the experience in the save itself, so the tree is not told and the level-up dot stays
  // lit without a cause.
  SaveSystem().SavePropertyRemove(DiZiJingYan);
  dots.ColdPoint(RedPointTreeType::Mystery, RedPointTreeTypeSearch::GetDetail(Detail::ZhenYiDrawOne));
  std::vector<std::string> named;
  for (const DotOffence& offence : AuditDots()) named.push_back(offence.Describe());
  // One dot is lit without reason and one dark despite its reason. The order in which the audit
  // reports them is left open.
  EXPECT_THAT(named, testing::UnorderedElementsAre(testing::HasSubstr("[3,1,2,1,1,1] of " + id + " is lit"),
                                                   testing::HasSubstr("[9,1,2,1] is dark")));

  // A full evaluation puts both right, whichever way they were wrong.
  RefreshEveryDot();
  EXPECT_TRUE(AuditDots().empty());
}

// The free tokens of the letters, the ladder and the insight shop are there from the first day, but their
// screens open later: their dots come on with the screens' buttons, and not before.
TEST(RedPointUnlocksTest, AFreeClaimLightsWithItsScreenAndNotBefore) {
  struct Claim {
    Detail dot;
    GameFunction screen;
  };
  // Listed by rising unlock level. Reputation is never lowered between them, so a screen that
  // opened earlier than the one before it would already be lit at the first check.
  const Claim claims[] = {{Detail::LetterFree, GameFunction::Letters},
                          {Detail::DailyChallengeFree, GameFunction::DailyChallenge},
                          {Detail::MySteryFree, GameFunction::InsightShop}};
  Playtest play;
  play.Enter();
  play.Wait(1);
  for (const DotOffence& offence : AuditDots()) ADD_FAILURE() << "a new hall: " << offence.Describe();

  RedPointTreeSystem& dots = RedPointTreeSystem::Instance();
  // Tops reputation up to the level and adds nothing if it is already higher. Open panels are
  // closed afterwards, so that the next step starts from the hall.
  const auto reach = [&](int level) {
    const int honor = PropertyHonorLevelManager::Load().At(level - 1)->GetHonor();
    DataManager().AddReputation(std::max(0, honor - DataManager().GetReputation()));
    play.Wait(1);
    Tools::CloseAllPanel();
  };
  // The points are there, the hall master's screen is not: the audit will not take the points' word.
  reach(PanelKit::LevelOf(GameFunction::ZhangMen) - 1);
  // Makes sure that points are there, so that the closed screen is the one reason left for the dot
  // to be dark.
  ASSERT_GT(ZhangMenSystem().GetRemindedTalentPoint(), 0);
  // Lights the dot by hand; the audit must report it although the points would justify it.
  dots.RedPoint(RedPointTreeType::ZhangMen, RedPointTreeTypeSearch::GetDetail(Detail::ZhangMenTalentPoint));
  std::vector<std::string> named;
  for (const DotOffence& offence : AuditDots()) named.push_back(offence.Describe());
  EXPECT_THAT(named, testing::ElementsAre(testing::HasSubstr("[1,1,1,1] is lit")));
  // Puts out the dot lit by hand, which would otherwise turn up again in the closing audit.
  dots.ColdPoint(RedPointTreeType::ZhangMen, RedPointTreeTypeSearch::GetDetail(Detail::ZhangMenTalentPoint));

  for (const Claim& claim : claims) {
    const RedPointPath path = RedPointTreeTypeSearch::GetPath(claim.dot);
    const int level = PanelKit::LevelOf(claim.screen);
    reach(level - 1);
    // One level short the free token is already owned, so a count of 0 shows that the dot waits
    // for the screen.
    EXPECT_EQ(dots.GetPoint(path)->Count(), 0) << "one level short of " << level;
    reach(level);
    EXPECT_EQ(dots.GetPoint(path)->Count(), 1) << "at level " << level;
  }
  // Each disagreement is reported as a failure of its own, so one run names them all.
  for (const DotOffence& offence : AuditDots()) ADD_FAILURE() << offence.Describe();
}

}  // namespace
}  // namespace wuguan
