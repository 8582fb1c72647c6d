/*
 * Plays the building menu from purchase to display: facilities, manuals and the treasure bowl. The
 * fixture enters the game before each test, and tests that change what is read on entry go away
 * and enter again. Furnish and DataManager set up what is owned and affordable, and the checks
 * then follow the player's taps through the menu and the detail panel. Facility ids are built from
 * area, slot and level: 1011 is level 1 of slot 1 in the main hall, and 1131 is level 1 of slot
 * 13.
 */
#include <gtest/gtest.h>

#include "frame/data/DataManager.h"
#include "frame/kit/UITextManager.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/Tools.h"
#include "frame/ui/widgets/Ept_GuideHand.h"
#include "hall/bowl/JubaopengPanel.h"
#include "hall/facilities/BuildingDetailPanel.h"
#include "hall/facilities/MenuPanel.h"
#include "hall/manuals/KongfuDetailPanel.h"
#include "hall/scene/GestureSystem.h"
#include "progress/tasks/GoActions.h"
#include "support/Facilities.h"
#include "support/ScreenSample.h"
#include "tables/facilities/PropertyKungfu.h"

namespace wuguan {
namespace {

constexpr auto kCopper = PropertyPropertyType::TongQian;

SCREEN_SAMPLE(MenuPanel) {
  Furnish({1011, 1012, 1021});
  DataManager().AddProperty(kCopper, 3000);
  PanelDock::OpenPanel<MenuPanel>();
  play.Wait(1);
}

SCREEN_SAMPLE(BuildingDetailPanel) { PanelDock::OpenPanel<BuildingDetailPanel>({.Row = &Facility(1072)}); }

SCREEN_SAMPLE(KongfuDetailPanel) {
  PanelDock::OpenPanel<KongfuDetailPanel>({.Kungfu = PropertyKungfuManager::Load().Find(2)});
}

SCREEN_SAMPLE(JubaopengPanel) {
  Furnish({1011, 1131});
  // The earliest start gives the bowl the longest time to have filled by the time the panel opens.
  SaveSystem().SaveCurrencyJuBaoPeng(CurrencySave::kEarliestBowlStart);
  PanelDock::OpenPanel<JubaopengPanel>();
}

class BuildMenuTest : public testing::Test {
 protected:
  BuildMenuTest() { Enter(); }

  void Enter() { play.Enter(); }
  void OpenMenu() {
    play.Tap("Btn_BuildingMenu");
    play.Wait(1);
  }
  // Compares what stands in the hall with the picture of the given row, so it tells which level of
  // a slot is in use, not which are owned.
  static bool Shows(int id) {
    return BuildSystem::GetImage(Facility(id)).at(0).GetSprite() == Sprite::Find(Facility(id).GetSprite());
  }

  Playtest play;
};

TEST_F(BuildMenuTest, TwoLevelsAreBoughtInSmokeAndTheOlderIsPutBack) {
  // No task, and soon nothing to afford: the menu opens at the top.
  SaveSystem().SaveTaskSaveWuGuanTask({});
  DataManager().AddProperty(kCopper, Facility(1012).GetCost());
  DataManager().AddReputation(Facility(1012).GetUnlockHonor());
  play.Away(1);
  Enter();
  for (const int level : {1, 2}) {
    OpenMenu();
    // A new level's button comes after the older one in the row, so the level is also the button's
    // number, and 1010 + level is the facility's id.
    play.Tap("Ept_Building/Btn_Building:" + std::to_string(level));
    play.Tap("BuildingDetailPanel/Btn_Buy");
    play.Absent("MenuPanel");
    play.Expect("Effect_Build");
    EXPECT_TRUE(Shows(1010 + level));
    play.Wait(1);
    play.Absent("Effect_Build");
  }

  OpenMenu();
  // The folded row starts with the level in use, so this first button is level 2 and the menu
  // stays open. Once Btn_More has unfolded the row, the same name reaches level 1.
  play.Tap("Ept_Building/Btn_Building:1");
  play.Tap("BuildingDetailPanel/Btn_Buy");
  play.Expect("MenuPanel");
  play.Tap("Ept_Building/Btn_More");
  play.Tap("Ept_Building/Btn_Building:1");
  play.Tap("BuildingDetailPanel/Btn_Buy");
  // Entering again shows that the choice of the older level was saved.
  play.Away(60);
  Enter();
  EXPECT_TRUE(Shows(1011));
}

TEST_F(BuildMenuTest, WithNothingToBuyItOpensOnTheAreaShownAndScrollsToTheLastSlot) {
  Furnish({1011});
  SaveSystem().SaveTaskSaveWuGuanTask({});
  // The main hall comes last because the scroll to slot 13 below goes on from its page.
  const std::pair<int, const char*> pages[] = {{kAreaLibrary, "ScriptureLibraryPanelBuildings"},
                                               {kAreaTigerHall, "TigerHallPanelPanelBuildings"},
                                               {kAreaTemple, "PatriarchTemplePanelBuildings"},
                                               {kAreaMainHall, "MartialClubPanelBuildings"}};
  for (const auto& [area, page] : pages) {
    PanelDock::ClosePanel("MenuPanel");
    GestureSystem::Instance().PanelMove(area, 0);
    OpenMenu();
    play.Expect(page);
  }
  for (int swipe = 0; swipe < 4; ++swipe) play.Drag({375, 1150}, {375, 400}, 0.4);
  play.Wait(1);
  play.Tap("Ept_Building:13/Btn_Building");
  play.Expect("Text_BuildingName", Facility(1131).Name());
}

TEST_F(BuildMenuTest, ItOpensWhereTheNextPurchaseLiesAndRingsIt) {
  // The stage asks for a third hall facility; the only two within reach are the last rows but one.
  Furnish({1011, 1021});
  DataManager().AddProperty(kCopper, 1470);
  const auto ringed = [this](const std::string& level) {
    play.Wait(0.5);
    const Node ring = play.Find("MenuPanel/Img_Ring");
    const Node button = play.Find(level);
    // The ring has to lie over the button's centre, and the button has to be within reach of a
    // tap, not scrolled out of view. If either node is missing the answer is false.
    return ring && button && ring.WorldRect().Contains(button.WorldRect().Centre()) &&
           Ept_GuideHand::Reachable(button);
  };
  // The library is the area shown, yet the menu must open on the main hall, where something can be
  // bought.
  GestureSystem::Instance().PanelMove(kAreaLibrary, 0);
  OpenMenu();
  play.Expect("MartialClubPanelBuildings");
  EXPECT_TRUE(ringed("Ept_Building:10/Btn_Building:1"));
  play.Tap("Ept_Building:10/Btn_Building:1");
  play.Expect("Text_BuildingName", Facility(1101).Name());
  play.Tap("BuildingDetailPanel/Btn_Buy");
  // Then the next that the copper covers, further down.
  OpenMenu();
  EXPECT_TRUE(ringed("Ept_Building:13/Btn_Building:1"));

  // A task's way there opens the area that it counts, at the slot nearest to being bought.
  PanelDock::ClosePanel("MenuPanel");
  DataManager().AddReputation(Facility(2011).GetUnlockHonor());
  play.Wait(1);
  Tools::CloseAllPanel();
  // The way there is followed with the menu closed, so the page that opens is the task's choice
  // and not one left from before.
  GoActions::GetGoAction(TaskType::BuySheShi, 4)();
  play.Wait(1);
  play.Expect("ScriptureLibraryPanelBuildings");
  EXPECT_TRUE(ringed("ScriptureLibraryPanelBuildings/Ept_Building:1/Btn_Building:1"));

  // A later level follows the one in use in the folded row, which stays folded.
  Tools::CloseAllPanel();
  Furnish({1012});
  DataManager().AddReputation(Facility(1013).GetUnlockHonor());
  DataManager().AddProperty(kCopper, Facility(1013).GetCost());
  play.Wait(1);
  Tools::CloseAllPanel();
  GestureSystem::Instance().PanelMove(kAreaMainHall, 0);
  OpenMenu();
  // With 1012 in use, the folded row shows it first and 1013 second, so the ring belongs on button
  // 2. The height of 230 is that of a folded row.
  EXPECT_TRUE(ringed("MartialClubPanelBuildings/Ept_Building:1/Btn_Building:2"));
  EXPECT_EQ(play.Find("MartialClubPanelBuildings/Ept_Building:1").Size().y, 230);
}

TEST_F(BuildMenuTest, AManualIsBoughtAndAnotherAfterAnAdvert) {
  DataManager().AddReputation(PropertyKungfuManager::Load().Find(3)->GetUnlockHonor());
  play.Away(1);
  Enter();
  OpenMenu();
  play.Tap("Btn_Kongfu");
  play.Tap("Ept_KongfuSell:1");
  play.Absent("SeeAdPanel");
  play.Tap("KongfuDetailPanel/Btn_Buy");
  play.Expect("Ept_KongfuSell:1/Img_Using");

  // The third manual goes through the advert panel instead of the detail panel, so no copper is
  // needed. Until waits for the advert to end before the manual counts as in use.
  play.Tap("Ept_KongfuSell:3");
  play.Tap("SeeAdPanel/Btn_Buy");
  play.Until("Ept_KongfuSell:3/Img_Using");
  play.Absent("KongfuDetailPanel");
  play.Absent("SeeAdPanel");
  EXPECT_EQ(DataManager().GetPropertyNum(kCopper), 0);
}

TEST_F(BuildMenuTest, TheBowlIsOffUntilBoughtAndFillsWhileThePlayerIsAway) {
  play.Absent("Btn_TreasureBowl");
  Furnish({1011, 1131});
  play.Tap("Btn_TreasureBowl");
  play.Absent("JubaopengPanel");
  // Empty, its board names it rather than reading nought over no time at all.
  EXPECT_EQ(play.TextOf("Text_JuBaoPeng"), FixedText("JubaopengPanel.Title"));
  play.Absent("Text_JuBaoPengTime");

  play.Away(10 * 60);
  Enter();
  // Ten minutes away gather ten times the sum of what the two facilities give in a minute.
  const int gathered = 10 * (Facility(1011).GetGuaJiGet() + Facility(1131).GetGuaJiGet());
  const int before = DataManager().GetPropertyNum(kCopper);
  EXPECT_EQ(play.TextOf("Text_JuBaoPeng"), std::to_string(gathered));
  play.Expect("Text_JuBaoPengTime");
  play.Tap("Btn_TreasureBowl");
  play.Tap("JubaopengPanel/Btn_Get");
  play.Expect("RewardDetailPanel");
  // Taking the contents adds exactly the amount that the board showed and empties the bowl, so the
  // board goes back to its name.
  EXPECT_EQ(DataManager().GetPropertyNum(kCopper), before + gathered);
  EXPECT_EQ(play.TextOf("Text_JuBaoPeng"), FixedText("JubaopengPanel.Title"));

  play.Away(0);
  Enter();
  // The extra second makes sure that the second minute has been counted. Two minutes are a fifth
  // of the ten above, and as gathered is a multiple of 10 the division leaves no remainder.
  play.Wait(2 * 60 + 1);
  EXPECT_EQ(play.TextOf("Text_JuBaoPeng"), std::to_string(gathered / 5));
}

}  // namespace

}  // namespace wuguan
