/*
 * Runs the jump behind each task kind and each to-do row and checks where the player ends up,
 * which is either a hall area under the camera or a panel on the screen. The fixture first builds
 * a hall advanced enough for the jumps to work. ExpectLeadsTo then returns to a neutral view
 * before each jump, so one jump's result cannot pass for the next one's.
 */
#include "progress/tasks/GoActions.h"

#include <gmock/gmock.h>

#include <variant>

#include "frame/data/DataManager.h"
#include "frame/data/GameQueries.h"
#include "frame/ui/Tools.h"
#include "hall/facilities/BuildSystem.h"
#include "hall/scene/GestureSystem.h"
#include "playtest/Playtest.h"
#include "support/TestDisciple.h"
#include "support/TestRanger.h"
#include "tables/ExcelSystem.h"
#include "tables/facilities/PropertySheShi.h"

namespace wuguan {
namespace {

using enum TaskType;

constexpr int kShrine = 4091;

// An area for the camera, or the path of something that comes on the screen.
using Place = std::variant<HallArea, std::string_view>;

class Jumps : public testing::Test {
 protected:
  void SetUp() override {
    play.Enter();
    // Screens open by reputation, so plenty is given before anything else is set up.
    DataManager().AddReputation(20'000);
    BuildSystem::BuyBuilding(*ExcelSystem::GetSheShiInformation(Stored(kShrine)));
    HireForFree(RangerId::WuHeng);
    HireForFree(RangerId::HuZhenHai);
    // The ladder opens only for a full formation.
    while (!GameQueries::EmbattleFullDisciple()) AddTestDisciple({.level = 20, .embattled = true});
    play.Wait(1);
  }

  // The tiger hall is the neutral start because no route ends there: a jump that does nothing
  // fails for areas too. The short waits let panels close and the jump finish before the screen is
  // read.
  void ExpectLeadsTo(const GoActions::Action& action, const Place& place) {
    Tools::CloseAllPanel();
    GestureSystem::Instance().PanelMove(kAreaTigerHall, 0);
    play.Wait(0.1);
    // Null when the place is an area, which is what selects the camera check further down.
    const auto* path = std::get_if<std::string_view>(&place);
    // A panel that is already open would make the check pass without any jump. The ASSERT leaves
    // just this helper, so the caller's loop goes on with the next route.
    ASSERT_FALSE(path && play.Find(*path)) << "shown before the jump";
    ASSERT_TRUE(action);
    action();
    play.Wait(0.5);
    if (path) {
      EXPECT_TRUE(play.Find(*path)) << *path;
    } else {
      EXPECT_EQ(GestureSystem::Instance().CurrentPanel(), std::get<HallArea>(place));
    }
  }

  Playtest play;
};

TEST_F(Jumps, EveryTaskLeadsToWhereItIsDone) {
  const std::pair<std::vector<TaskType>, Place> routes[] = {
      {{NormalGuestTongQian, NormalGuestExercise, PickUpGarBarbage, WuGuanEventSuccess, SpecialGuest,
        HangUpJuBaoPeng},
       kAreaMainHall},
      {{BuySheShi}, "MenuPanel/BuildingPanel"},
      {{BuyKongFu}, "MenuPanel/KongfuPanel"},
      {{BuyRanger}, "MenuPanel/RangerPanel"},
      {{Disciple2}, "StoriesAndThingsPanel/DiscipleTransPanel"},
      {{XinShi}, kAreaLibrary},
      {{BuyZhenYi}, "MysteryMenPanel"},
      {{DrawZhenYi}, "MysteryMenPanel/DrawLifeExperiencePanel"},
      {{ReceiveDiscipleLetter}, "LetterPanel"},
      {{CastEquipment}, "CastPanel"},
      {{CompoundEquipment}, "EquipmentCompoundPanel"},
      {{MineGame}, "MineGamePanel"},
      {{MakeWine}, kAreaTemple},
      {{LunvaleNiangPray}, "LunvaleNiangPrayPanel"},
      {{DiscipleLearnZhenYiFinal, DiscipleLevelUp, DiscipleLevelBreak, DiscipleLearnSkill},
       "StoriesAndThingsPanel/DisciplePanel"},
      {{DiscipleTravelFinal}, "StoriesAndThingsPanel/WorldPanel"},
      {{RangerGift}, "RangerDetailPanel/GiftPanel"},
      {{RangerTalk}, "RangerDetailPanel/ConversationPanel"},
      {{HangUpMine}, kAreaForge},
      {{DailyChallenge}, "DailyChallengePanel"},
      {{ChivalricSuccess}, "ChivalricPanel"},
      {{TalentGet}, "ZhangMenPanel"},
  };
  int kinds = 0;
  for (const auto& [types, place] : routes) {
    for (const TaskType type : types) {
      SCOPED_TRACE(static_cast<int>(type));
      ExpectLeadsTo(GoActions::GetGoAction(type), place);
      ++kinds;
    }
  }
  // The routes name 30 kinds, and that must equal TalentGet's own number. A new kind that shifts
  // this number fails here until it has a route.
  EXPECT_EQ(kinds, static_cast<int>(TalentGet));
  EXPECT_FALSE(GoActions::GetGoAction(Null));
}

TEST_F(Jumps, EveryToDoLineLeadsToWhereItIsSettled) {
  // Each place serves the rows up to the one given.
  const std::pair<int, Place> routes[] = {
      {1, kAreaLibrary},
      {2, "ZhanLingDailyTaskPanel"},
      {3, "ZhanLingWeeklyTaskPanel"},
      {4, "BuyZhanLingPanel"},
      {6, "ZhangMenPanel"},
      {7, "StoriesAndThingsPanel/DiscipleTransPanel"},
      {13, "StoriesAndThingsPanel/DisciplePanel"},
      {15, "ChivalricPanel"},
      {18, "LetterPanel"},
      {23, "RangerDetailPanel"},
      {26, "DailyChallengePanel"},
      {30, kAreaForge},
      {32, "MysteryMenPanel"},
      {33, "WuGuanTaskPanel"},
      {34, kAreaTemple},
  };
  const Encoded miner = Stored(static_cast<int>(RangerId::HuZhenHai));
  // Kept outside the loops so that it carries on from one place to the next: after {4, ...} the
  // entry {6, ...} covers rows 5 and 6. It ends at 35, the first row past the table.
  int row = 1;
  for (const auto& [lastRow, place] : routes) {
    for (; row <= lastRow; ++row) {
      SCOPED_TRACE(row);
      ExpectLeadsTo(GoActions::GetToDoAction(row, miner), place);
      // For the rows that open a ranger's panel, the name shown proves that the jump used the
      // ranger it was given and not just one of those hired.
      if (play.Find("RangerDetailPanel")) play.Expect("Text_RangerName", "胡");
    }
  }
  EXPECT_FALSE(GoActions::GetToDoAction(0));
  // Rows are counted from 1, so 0 and the 35 reached here are the nearest numbers outside and must
  // give an empty action.
  EXPECT_FALSE(GoActions::GetToDoAction(row));
}

}  // namespace
}  // namespace wuguan
