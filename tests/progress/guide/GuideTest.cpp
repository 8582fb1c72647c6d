// The tutorial, played by touch from a new save.
#include <gtest/gtest.h>

#include "frame/data/DataManager.h"
#include "frame/ui/PanelDock.h"
#include "hall/guests/PeopleSystem.h"
#include "persistence/SaveSystem.h"
#include "playtest/Script.h"
#include "progress/guide/GuideSystem.h"
#include "progress/guide/GuideTalkingPanel.h"
#include "support/ScreenSample.h"
#include "tables/plot/PropertyGuide.h"

namespace wuguan {
namespace {

SCREEN_SAMPLE(GuideTalkingPanel) {
  PanelDock::OpenPanel<GuideTalkingPanel>({PropertyGuideManager::Load().At(0)->Group(), {}});
  play.Wait(2);
}

// Each test begins inside the hall, because play, though declared last, is built before the
// constructor's body enters it. The script helpers work the screen by touch and then ask the save
// how far the guide has come.
class GuideTest : public testing::Test {
 protected:
  GuideTest() { play.Enter(); }

  void Do(std::string_view script) { RunScript(play, script); }
  static OthersSave Progress() { return SaveSystem().LoadOthers(); }
  static int Copper() { return DataManager().GetPropertyNum(PropertyPropertyType::TongQian); }
  // Plays one talk to its end. The end shows in either of two ways: SeeGuide is set while the step
  // waits for the player to act, or GuideIndex has already moved on. A talk of the wrong step ends
  // this helper at the ASSERT, but not the test that called it.
  void ReadTalk(int step) {
    play.Until("GuideTalkingPanel");
    ASSERT_EQ(Progress().GuideIndex, step);
    while (Progress().GuideIndex == step && !Progress().SeeGuide) play.Tap("GuideTalkingPanel/Btn_Next");
  }
  // Leaves the guide just before the talk about guests. That talk holds back while the build menu
  // is open, so the script ends by making sure that MenuPanel is gone.
  void BuyMachineAndManual() {
    ReadTalk(GuideTriggers::kWelcome);
    ReadTalk(GuideTriggers::kBuyFacility);
    Do("tap Btn_BuildingMenu\nwait 1\ntap Ept_Building/Btn_Building\ntap BuildingDetailPanel/Btn_Buy");
    ReadTalk(GuideTriggers::kBuyManual);
    Do(R"(tap Btn_BuildingMenu
          wait 1
          tap Btn_Kongfu
          tap Ept_KongfuSell
          tap KongfuDetailPanel/Btn_Buy
          touch 375 30
          wait 1
          absent MenuPanel)");
  }

  // Buys the manual without reading a talk first, so a test can do it while the guide is still at
  // another step.
  void BuyFirstManual() {
    Do(R"(tap Btn_BuildingMenu
          tap MenuPanel/Btn_Kongfu
          tap Ept_KongfuSell
          tap KongfuDetailPanel/Btn_Buy
          touch 375 30
          wait 1)");
  }
  // An empty name means that the hand points at nothing.
  std::string Pointed() const { return GuideSystem::Instance().HandTarget().Name(); }

  Playtest play{{.tutorial = true}};
};

TEST_F(GuideTest, FiveTalksLeadFromTheWelcomeToTheFirstFeeAndNeverReturn) {
  BuyMachineAndManual();
  ReadTalk(GuideTriggers::kTeachGuest);
  play.Tap("Btn_LearnKongfu");
  ReadTalk(GuideTriggers::kCollectMoney);
  // Counted after the purchases, so that only the fee from the pile can raise it.
  const int before = Copper();
  Do("tap Btn_Pile\nwait 2");
  EXPECT_GT(Copper(), before);
  EXPECT_TRUE(Progress().FinishGuide);
  // The wait of 30 after entering gives a talk that wrongly came back the time to show itself.
  Do("away 60\nenter\nwait 30\nabsent GuideTalkingPanel");
}

// The steps are spelled out here because BuyMachineAndManual closes the menu, and this test needs
// it left open.
TEST_F(GuideTest, TheTalkAboutGuestsWaitsUntilTheBuildMenuCloses) {
  ReadTalk(GuideTriggers::kWelcome);
  ReadTalk(GuideTriggers::kBuyFacility);
  Do("tap Btn_BuildingMenu\nwait 1\ntap Ept_Building/Btn_Building\ntap BuildingDetailPanel/Btn_Buy");
  ReadTalk(GuideTriggers::kBuyManual);
  // A guest takes the manual up while the menu is still open.
  Do("tap Btn_BuildingMenu\nwait 1\ntap Btn_Kongfu\ntap Ept_KongfuSell\ntap KongfuDetailPanel/Btn_Buy\nwait "
     "60");
  // Without a guest who is ready, the talk would be absent for another reason and the next check
  // would prove nothing.
  ASSERT_FALSE(PeopleSystem::Instance().GetReadyExericseGuest().empty());
  Do("expect MenuPanel\nabsent GuideTalkingPanel");
  Do("tap MenuPanel/Btn_Close\nwait 1");
  ReadTalk(GuideTriggers::kTeachGuest);
}

TEST_F(GuideTest, OnlyAnUnreadTalkStartsOverAndOnlyAfterARestart) {
  play.Wait(3);
  const std::string first = play.TextOf("Text_Detail");
  Do("tap Btn_Next\nwait 3");
  const std::string second = play.TextOf("Text_Detail");
  ASSERT_NE(first, second);
  // Asking again for the step already under way must leave the talk on its second page.
  GuideTriggers::JudgeSatisfyTrigger(GuideTriggers::kWelcome);
  play.Expect("Text_Detail", second);
  // The welcome was not read to its end, so after a restart it begins again from the first page.
  Do("away 1\nenter\nwait 3\nexpect Text_Detail " + first);

  BuyMachineAndManual();
  ReadTalk(GuideTriggers::kTeachGuest);
  // This talk was read before the restart, so only the button that it led to comes back.
  Do("away 1\nenter\nuntil Btn_LearnKongfu\nabsent GuideTalkingPanel\ntap Btn_LearnKongfu");
  ReadTalk(GuideTriggers::kCollectMoney);
}

TEST_F(GuideTest, TheHandPointsAtEachButtonInTurnAndNeverAtATalk) {
  play.Until("GuideTalkingPanel");
  EXPECT_EQ(Pointed(), "");
  ReadTalk(GuideTriggers::kWelcome);
  ReadTalk(GuideTriggers::kBuyFacility);
  EXPECT_EQ(Pointed(), "Btn_BuildingMenu");
  // Another page of the menu leads back to the facilities.
  Do("tap Btn_BuildingMenu\ntap MenuPanel/Btn_Kongfu");
  // Compared as nodes, not by name: the menu's tab and the buy button of a facility are both
  // called Btn_Building.
  EXPECT_EQ(GuideSystem::Instance().HandTarget(), play.Find("MenuPanel/Btn_Building"));
  Do("tap MenuPanel/Btn_Building\nwait 1");
  EXPECT_EQ(GuideSystem::Instance().HandTarget(), play.Find("Ept_Building:1/Btn_Building:1"));
  Do("tap Ept_Building/Btn_Building");
  EXPECT_EQ(Pointed(), "Btn_Buy");
  // It points from below, clear of the price above the button, all the way through its bob.
  for (int look = 0; look < 6; ++look) {
    // Six looks 0.15 apart follow the hand over 0.9 in all.
    play.Wait(0.15);
    const Rect hand = play.Require("Trans_Hand/Img_Hand").WorldRect();
    EXPECT_FALSE(Overlap(hand, play.Require("BuildingDetailPanel/Text_BuildingCondition").WorldRect()));
    // Heights grow upwards, so the top of the hand stays under the middle of the button.
    EXPECT_LT(hand.max.y, play.Require("BuildingDetailPanel/Btn_Buy").WorldRect().Centre().y);
  }
  Do("tap BuildingDetailPanel/Btn_Buy");
  ReadTalk(GuideTriggers::kBuyManual);
  EXPECT_EQ(Pointed(), "Btn_BuildingMenu");
  Do("tap Btn_BuildingMenu\nwait 1");
  EXPECT_EQ(Pointed(), "Btn_Kongfu");
  Do("tap MenuPanel/Btn_Kongfu\nwait 1");
  EXPECT_EQ(Pointed(), "Ept_KongfuSell");
  // Something else on top hides the hand rather than pointing through it.
  Do("tap MenuPanel/Btn_Close\ntap Btn_Setting\nwait 1");
  EXPECT_EQ(Pointed(), "");
}

TEST_F(GuideTest, AManualBoughtFirstOrASaveLeftAtItsStepStillLeadsToTheEnd) {
  ReadTalk(GuideTriggers::kWelcome);
  ReadTalk(GuideTriggers::kBuyFacility);
  BuyFirstManual();
  // Buying the manual early does not move the guide on, as it still waits for the facility.
  EXPECT_EQ(Progress().GuideIndex, GuideTriggers::kBuyFacility);
  Do("tap Btn_BuildingMenu\nwait 1\ntap Ept_Building/Btn_Building\ntap BuildingDetailPanel/Btn_Buy\nwait 1");
  // The manual's step is passed over, since what it asks for is already owned.
  EXPECT_EQ(Progress().GuideIndex, GuideTriggers::kTeachGuest);

  // An earlier build left such a hall at the manual's step, unread, for good.
  OthersSave stalled = Progress();
  stalled.GuideIndex = GuideTriggers::kBuyManual;
  stalled.SeeGuide = false;
  // The altered save counts from the next entry, which finds the purchases of both steps made and
  // moves on to the guests.
  SaveSystem().SaveOthers(stalled);
  Do("away 1\nenter\nwait 1");
  EXPECT_EQ(Progress().GuideIndex, GuideTriggers::kTeachGuest);
  // The same for a step whose talk was read before the game stopped.
  stalled.GuideIndex = GuideTriggers::kBuyFacility;
  stalled.SeeGuide = true;
  SaveSystem().SaveOthers(stalled);
  Do("away 1\nenter\nwait 1");
  EXPECT_EQ(Progress().GuideIndex, GuideTriggers::kTeachGuest);

  ReadTalk(GuideTriggers::kTeachGuest);
  play.Tap("Btn_LearnKongfu");
  ReadTalk(GuideTriggers::kCollectMoney);
  Do("tap Btn_Pile\nwait 2");
  EXPECT_TRUE(Progress().FinishGuide);
  Do("absent Img_Ring");
}

}  // namespace
}  // namespace wuguan
