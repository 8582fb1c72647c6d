/*
 * Tests the callers at the hall: special guests with their six small games, and troupes that come
 * with a challenge. Invite and OpenChallenge bring a caller in through the event system, and the
 * tests then play its panel by taps. Results are checked on screen and in the save, since a visit
 * must end in both. Further tests cover the geometry of the drive-away bar, the effects of guests
 * that are ignored, and the place of the icons on short screens.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "frame/data/DataManager.h"
#include "frame/data/GameQueries.h"
#include "frame/ui/PanelKit.h"
#include "frame/ui/Tools.h"
#include "hall/drops/DropSystem.h"
#include "hall/facilities/BuildSystem.h"
#include "hall/guests/NormalGuest.h"
#include "hall/visitors/SmallGames.h"
#include "hall/visitors/WuGuanEventSystem.h"
#include "persistence/SaveSystem.h"
#include "playtest/Script.h"
#include "support/SavedGame.h"
#include "support/ScreenSample.h"
#include "support/TestDisciple.h"
#include "support/TestRun.h"
#include "tables/ExcelSystem.h"
#include "tables/facilities/PropertySheShi.h"
#include "tables/visitors/PropertySpecialGuest.h"
#include "tables/visitors/PropertyWuGuanEvent.h"

namespace wuguan {
namespace {

using Kind = PropertyPropertyType;

int Owned(Kind kind) { return DataManager().GetPropertyNum(kind); }
bool GuestPresent() { return !SaveSystem().LoadEvent().SpecialGuests.empty(); }

// Leaves quota only for the guest of that game, and lets one come.
void Invite(int game) {
  // The changed copy has to be saved before AddSpecialGuest is called, or the new quotas would not
  // be there for its choice.
  EventSave save = SaveSystem().LoadEvent();
  for (const auto& row : PropertySpecialGuestManager::Load().Rows()) {
    // Guest IDs count from 1 and the quota list from 0. The comparison is stored as a number: with
    // game 4, rows of type 4 get 1 and the others 0.
    save.EventSpecialGuestDayTime.at(row.GetID() - 1) = row.GetGameType() == game;
  }
  SaveSystem().SaveEvent(save);
  WuGuanEventSystem::Instance().AddSpecialGuest();
}

// The money is added before the guest is opened, so that wagers and purchases can be paid for.
void OpenGame(Playtest& play, int game) {
  DataManager().AddProperty({{Kind::TongQian, 50000}, {Kind::YuanBao, 100}});
  Invite(game);
  play.Tap("Ept_EventSpecialGuest");
}

// Disciples are added until the formation counts as full, so none is added if it already is. The
// icon can be tapped only after the event has been created.
void OpenChallenge(Playtest& play) {
  while (!GameQueries::EmbattleFullDisciple()) AddTestDisciple({.level = 20, .embattled = true});
  WuGuanEventSystem::Instance().AddWuGuanEvent();
  play.Tap("Ept_EventWuGuanEvent");
}

// The number passed on is the game type of the guest, and the panel that opens carries the same
// number in its name.
SCREEN_SAMPLE(InteractiveGame1Panel) { OpenGame(play, 1); }
SCREEN_SAMPLE(InteractiveGame2Panel) { OpenGame(play, 2); }
SCREEN_SAMPLE(InteractiveGame3Panel) { OpenGame(play, 3); }
SCREEN_SAMPLE(InteractiveGame4Panel) { OpenGame(play, 4); }
SCREEN_SAMPLE(InteractiveGame5Panel) { OpenGame(play, 5); }
SCREEN_SAMPLE(InteractiveGame6Panel) { OpenGame(play, 6); }
SCREEN_SAMPLE(EventWuGuanEventPanel) { OpenChallenge(play); }

// The game is entered in the constructor, so a test body starts in the hall. Each test gets a new
// fixture and with it a new Playtest.
struct Visitors : testing::Test {
  Visitors() { play.Enter(); }

  // Looks before tapping, because a lost wager opens no reward panel.
  void CloseReward() {
    if (play.Find("RewardDetailPanel/Btn_Close")) play.Tap("RewardDetailPanel/Btn_Close");
  }
  // Checks the save as well as the screen, so that a guest removed from just one of them is
  // noticed.
  void ExpectVisitOver() {
    EXPECT_FALSE(GuestPresent());
    play.Absent("Ept_EventSpecialGuest");
    play.Absent("Text_Skill");
  }

  Playtest play;
};

TEST(DriveAwayBar, ItsZonesNeverTouchAndAreDrawnEvenWithoutRoom) {
  const TestRun run;
  for (int draw = 0; draw < 200; ++draw) {
    // The bar is 580 long with zones 76 and 150 wide. Centres more than (76 + 150) / 2 = 113 apart
    // mean that the zones do not touch, and a yellow centre within (580 - 150) / 2 = 215 keeps
    // that zone on the bar. The extra 0.01 allows for rounding.
    const DriveAwayBar bar(580, 76, 150);
    EXPECT_GT(std::abs(bar.red.centre - bar.yellow.centre), 113);
    EXPECT_LE(std::abs(bar.yellow.centre), 215.01f);
  }
  // Two zones of 90 cannot both fit on 100. The yellow one is still placed on the bar, at most
  // (100 - 90) / 2 = 5 from the middle.
  EXPECT_LE(std::abs(DriveAwayBar(100, 90, 90).yellow.centre), 5);
}

TEST_F(Visitors, OneGuestComesOnTheClockAndIsStillThereAfterARestart) {
  while (!PanelKit::Unlocked(GameFunction::SpecialGuests)) DataManager().AddReputation(10);
  // The guest is not there after 170 seconds but is after 181, so the test fixes the arrival to a
  // span of 11 seconds.
  RunScript(play,
            "away 1\nenter\nwait 170\nabsent Ept_EventSpecialGuest\nwait 11\nexpect Ept_EventSpecialGuest");
  // Another 200 seconds would be long enough for a second arrival, but the guest already present
  // keeps its place alone, also after a restart.
  RunScript(play, "wait 200\naway 1\nenter\nexpect Ept_EventSpecialGuest\nabsent Ept_EventSpecialGuest:2");
}

TEST_F(Visitors, FiveRedHitsDriveThePranksterAway) {
  OpenGame(play, 1);
  for (int hits = 0; hits < 5; ++hits) {
    // Both nodes are looked up again at each step, since the pin moves. Steps of 0.02 seconds are
    // short so that the pin is not carried past the red zone between two looks.
    while (std::abs(play.Find("Img_Pin").Position().x - play.Find("Img_Red").Position().x) > 10)
      play.Wait(0.02);
    // The text is read before the hit: it shows 0, 20, 40, 60 and 80, and the fifth hit ends the
    // visit.
    play.Expect("Text_Expulsion", std::to_string(hits * 20));
    play.Tap("Btn_Do");
  }
  ExpectVisitOver();
}

TEST_F(Visitors, EachTurnOfTheWagerMovesTheBetOneWayOrTheOther) {
  OpenGame(play, 2);
  // Playing without a stake just brings up a tip. It does not count as a turn, for three full
  // turns still follow.
  RunScript(play, "wait 1\ntap Btn_Do\nexpect Ept_Tip");
  for (int turn = 0; turn < 3; ++turn) {
    const int before = Owned(Kind::TongQian);
    RunScript(play, "tap Btn_AddMoney\ntap Btn_AddMoney\ntap Btn_Do\nwait 2.1");
    // Two taps on Btn_AddMoney stake 1000. A reward panel means that the turn was won, so its
    // presence decides which sign the change must have.
    EXPECT_EQ(Owned(Kind::TongQian) - before, play.Find("RewardDetailPanel") ? 1000 : -1000);
    CloseReward();
  }
  ExpectVisitOver();
}

TEST_F(Visitors, TheWheelStopsOnThePrizeThatItPaysAndClosingItLosesNothing) {
  OpenGame(play, 3);
  // Copied before the first spin, because the saved list is emptied when the visit ends.
  const std::vector<PropertyType> prizes = SaveSystem().LoadEvent().TurnGoods;
  for (int spin = 0; spin < 2; ++spin) {
    RunScript(play, "tap Btn_Draw\nuntil RewardDetailPanel");
    // Whole turns are dropped and the rest is split into eight sectors of 45 degrees. A rotation
    // of 1170 leaves 90, which is sector 2: the label Ept_TurnGood3 and the prize at index 2.
    const auto sector = static_cast<int>(std::fmod(play.Find("Img_Turntable").Rotation(), 360) / 45);
    EXPECT_EQ(play.TextOf("RewardDetailPanel/Text_PropertyNum"),
              play.TextOf(fmt::format("Ept_TurnGood{}", sector + 1)));
    EXPECT_TRUE(DataManager().PropertyEnough({prizes.at(sector)}));
    CloseReward();
  }
  // The third spin is cut short by closing the panel. The prize must be paid all the same, and the
  // visit is then over.
  RunScript(play, "tap Btn_Draw\ntap InteractiveGame3Panel/Btn_Close\nexpect RewardDetailPanel");
  ExpectVisitOver();
  EXPECT_THAT(SaveSystem().LoadEvent().TurnGoods, testing::IsEmpty());
}

TEST_F(Visitors, TheThiefTheGiverAndThePedlarLeaveWhenTheirScreensClose) {
  OpenGame(play, 4);
  // The visit is checked while the reward panel is still open: it ends with the game, not when the
  // reward is closed.
  RunScript(play, "wait 2.1\ntap Btn_click\nexpect Ept_MoneyFly\nuntil RewardDetailPanel");
  ExpectVisitOver();
  CloseReward();

  OpenGame(play, 5);
  // The gift is read from the save while the guest is still there, and the amount owned is noted
  // before the advert pays it out.
  const PropertyType gift = SaveSystem().LoadEvent().Reward;
  const int before = DataManager().GetPropertyNum(gift.PropertyID);
  RunScript(play, "tap Btn_SeeAd\nuntil RewardDetailPanel");
  EXPECT_EQ(DataManager().GetPropertyNum(gift.PropertyID), before + gift.Num);
  ExpectVisitOver();
  CloseReward();

  OpenGame(play, 6);
  const int copper = Owned(Kind::TongQian);
  // One purchase is made before the restart and two after it. The pedlar is still there on return,
  // and leaves once the three have cost 30000 together.
  RunScript(play, "tap Btn_Buy\naway 1\nenter\ntap Ept_EventSpecialGuest\ntap Btn_Buy\nwait 3\ntap Btn_Buy");
  EXPECT_EQ(Owned(Kind::TongQian), copper - 30000);
  ExpectVisitOver();
}

TEST_F(Visitors, IgnoredTheThiefTakesPilesAndThePranksterPutsGuestsOff) {
  Invite(4);
  // The amount is passed in encoded form, as MakeBtnMoney takes it. After six seconds the pile is
  // gone, and its 9 stands in the thief's saved total.
  DropSystem::Instance().MakeBtnMoney({}, play.Require("MartialClubPanel"),
                                      DataEncryptManager::StringEncoder(9), MoneyType::MCE1);
  play.Wait(6);
  play.Absent("Btn_Money");
  EXPECT_EQ(SaveSystem().LoadEvent().WuShiTime, 9);
  // This visit has to end before the next Invite, so that the prankster is the one guest present.
  RunScript(play, "tap Ept_EventSpecialGuest\ntap InteractiveGame4Panel/Btn_Close");

  Invite(1);
  PeopleSystem::MakeNormalGuest().ChangeBehavior(NormalGuestBehaviorState::Execrise);
  play.Wait(6);
  EXPECT_TRUE(std::ranges::any_of(PeopleSystem::Instance().GetGuest(), &NormalGuest::HasSXC));
}

TEST_F(Visitors, AChallengeKeepsItsOpponentsIsGoneOnceFoughtAndPaysAVictory) {
  DataManager().AddReputation(1000000);
  RunScript(play, "away 1\nenter");
  OpenChallenge(play);
  // Noted before the roster goes up to level 60. The same power after entering again shows that
  // the opponents are kept from the first call and not worked out anew from the stronger
  // disciples.
  const std::string power = play.TextOf("Text_EnemyPower");
  // A copy, because the saved event is removed when the battle starts while its rewards are still
  // needed at the end.
  const WuGuanEvent event = SaveSystem().LoadEvent().WuGuanEvents.at(0);
  DiscipleSave roster = SaveSystem().LoadDisciple();
  for (DiscipleData& disciple : roster.DiscipleDatas) disciple.Level = 60;
  SaveSystem().SaveDiscipleData(roster);
  RunScript(play, "away 1\nenter\ntap Ept_EventWuGuanEvent\nexpect Text_EnemyPower " + power);
  // The troupe that called keeps its name and its leader's face in the battle.
  const std::string team = play.TextOf("Text_Team");
  const Sprite* boss = Image(play.Find("Ept_ZhangMenDetail/Img_People")).GetSprite();
  // Without this check, two missing pictures would compare equal below and the test would pass.
  ASSERT_TRUE(boss);
  play.Tap("Btn_Do");
  // The enemy hall's name must be part of the team text noted earlier, which may hold more words
  // than the name.
  EXPECT_THAT(team, testing::HasSubstr(play.TextOf("Ept_EnemyHall/Text_HallName")));
  EXPECT_EQ(Image(play.Find("Ept_EnemyHall/Img_People")).GetSprite(), boss);
  // The event is already gone at the start of the battle, so the same challenge cannot be fought a
  // second time.
  EXPECT_THAT(SaveSystem().LoadEvent().WuGuanEvents, testing::IsEmpty());
  RunScript(play, "until PKFinalInbetweeningPanel\nwait 4");
  // Back in the hall, the popup says whose defeat paid for it.
  const auto* row = PropertyWuGuanEventManager::Load().Find(event.WuGuanEventType);
  ASSERT_TRUE(row);
  play.Expect("RewardDetailPanel/Text_Why", row->TeamName());
  EXPECT_TRUE(DataManager().PropertyEnough(event.Rewards));
}

// On a short screen, a visitor and two challenges at once still leave the four facilities by the wall in
// view.
TEST(VisitorIcons, ClearTheFacilitiesByTheWallOnShortScreens) {
  // The comparisons are strict, so rectangles that share just an edge do not overlap: one ending
  // at x = 100 and one starting there are apart.
  const auto overlap = [](const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  };
  // Each size gets its own Playtest, so the layout is built from the start. The second screen is
  // larger but squatter: its height is about 1.33 times its width, against 1.78 for the first.
  for (const Vec2 size : {Vec2{750, 1334}, Vec2{1500, 2001}}) {
    Playtest play({.size = size});
    play.Enter();
    DataManager().AddReputation(1000000);
    play.Wait(1);
    Tools::CloseAllPanel();
    for (const int id : {1101, 1111, 1121, 1131})
      BuildSystem::BuyBuilding(*ExcelSystem::GetSheShiInformation(Stored(id)));
    while (!GameQueries::EmbattleFullDisciple()) AddTestDisciple({.level = 20, .embattled = true});
    // One special guest and two challenges give the three icons looked up below. Panels that have
    // opened by then are closed before anything is measured.
    Invite(1);
    WuGuanEventSystem::Instance().AddWuGuanEvent();
    WuGuanEventSystem::Instance().AddWuGuanEvent();
    play.Wait(1);
    Tools::CloseAllPanel();
    const std::vector<Node> icons = {play.Require("Ept_EventSpecialGuest"),
                                     play.Require("Ept_EventWuGuanEvent:1"),
                                     play.Require("Ept_EventWuGuanEvent:2")};
    for (const int position : {10, 11, 12, 13}) {
      const Node facility = play.Require(fmt::format("MartialClubPanel/Position{}/Img_Facility", position));
      for (const Node& icon : icons) {
        EXPECT_FALSE(overlap(icon.WorldRect(), facility.WorldRect()))
            << icon.Name() << " covers facility " << position << " at " << size.x << "x" << size.y;
      }
    }
  }
}

}  // namespace
}  // namespace wuguan
