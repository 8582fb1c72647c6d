/*
 * Opens the disciple screens as samples, then plays through recruiting, the roster, the detail
 * screen, growth and dismissal by tapping as a player would. The journeys share a fixture that has
 * already entered the game. They set up disciples and goods through the systems, act through the
 * panels, and compare what the labels show with what the live systems or the save hold.
 */
#include <gmock/gmock.h>

#include "frame/ui/Tools.h"

#include "disciples/growth/DiscipleGrowth.h"
#include "disciples/growth/GrowthPanels.h"
#include "disciples/recruiting/RecruitPanels.h"
#include "disciples/recruiting/Recruiting.h"
#include "disciples/screens/DiscipleInformationPanel.h"
#include "disciples/screens/DisciplePopups.h"
#include "disciples/screens/StoriesAndThingsPanel.h"
#include "disciples/widgets/Ept_Disciple.h"
#include "frame/data/DataManager.h"
#include "frame/ui/Tools.h"
#include "online/adverts/ADSystem.h"
#include "support/ScreenSample.h"
#include "support/TestDisciple.h"
#include "tables/disciples/PropertyDiziCareer.h"

namespace wuguan {
namespace {

// Every call adds another disciple to the system, so a sample that needs the same one twice must
// keep the pointer.
Disciple* Veteran() {
  return &AddTestDisciple({.name = "上官青山居士", .level = 4, .realm = 7, .embattled = true});
}

SCREEN_SAMPLE(StoriesAndThingsPanel) {
  Veteran();
  for (int i = 1; i <= 4; ++i) AddTestDisciple({.career = i, .element = i, .isMan = i % 2 == 0});
  PanelDock::OpenPanel<StoriesAndThingsPanel>();
}
SCREEN_SAMPLE(DiscipleInformationPanel) { PanelDock::OpenPanel<DiscipleInformationPanel>({Veteran()}); }
SCREEN_SAMPLE(DiscipleLevelUpdatePanel) { PanelDock::OpenPanel<DiscipleLevelUpdatePanel>({Veteran()}); }
SCREEN_SAMPLE(JingJieUpdatePanel) { PanelDock::OpenPanel<JingJieUpdatePanel>({Veteran()}); }
SCREEN_SAMPLE(PinZhiDetailPanel) { PanelDock::OpenPanel<PinZhiDetailPanel>({Veteran()}); }
SCREEN_SAMPLE(DsicpleDeletePanel) { PanelDock::OpenPanel<DsicpleDeletePanel>({Veteran()}); }
SCREEN_SAMPLE(DiscipleTestPanel) {
  PanelDock::OpenPanel<DiscipleTestPanel>({true, Veteran()->GetData().XingID});
}
SCREEN_SAMPLE(DiscipleIntroductionDialogPanel) {
  PanelDock::OpenPanel<DiscipleIntroductionDialogPanel>({Veteran()->GetData()});
}

class DiscipleJourney : public testing::Test {
 protected:
  DiscipleJourney() { play.Enter(); }

  // Panels may take time to appear, so each path is waited for before it is tapped; the paths are
  // followed strictly in order.
  void Tap(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) {
      play.Until(path);
      play.Tap(path);
    }
  }

  Playtest play;
};

TEST_F(DiscipleJourney, TraineesBecomeANamedDiscipleAndThenFragments) {
  // Enough for two tests: one ends in a named disciple, the other in fragments.
  SaveSystem().AddFirstDiscipleTransNum(2 * Recruiting::TraineesNeeded());
  PanelDock::OpenPanel<StoriesAndThingsPanel>();
  Tap({"Btn_DiscipleTrans", "Btn_DiscipleTest", "Btn_Test"});
  ADSystem::Instance().OpenAd = false;
  // Three tries are allowed; the fourth tap must leave the counter at 0 and not take it below.
  for (int tap = 0; tap < 4; ++tap) {
    Tap({"DiscipleTestPanel/Btn_Ad"});
    play.Wait(1);
  }
  play.Expect("DiscipleTestPanel/Text_Time", " 0/3");
  Tap({"DiscipleTestPanel/Btn_Confirm", "Ept_Profession:3", "IF_Name"});
  // Spaces alone are refused with a tip, and the naming panel stays open for another try.
  play.Type("   ");
  Tap({"DiscipleCharacterPanel/Btn_Confirm"});
  play.Expect("TipPanel", Tools::GetExcelText(ExcelTextType::UnshowableName));
  Tap({"IF_Name"});
  // Holds a comma, a brace, a quote and part of a tag, which must pass through the save and the
  // labels unharmed. Only the first six characters are kept, so the name ends after the b.
  play.Type("阿,{\"<b>太长了");
  Tap({"DiscipleCharacterPanel/Btn_Confirm", "DiscipleIntroductionDialogPanel/Btn_Back"});
  Tap({"Btn_DiscipleTest", "Btn_Continue", "DiscipleUpdateTipPanel/Btn_Close"});
  play.Expect("RewardDetailPanel", "6");
  EXPECT_EQ(Recruiting::Trainees(), 0);
  // Too few trainees to test: the button looks unable to act.
  EXPECT_EQ(Image(play.Find("Btn_DiscipleTest/Img_Face")).GetSprite()->name, "ui_button_grey");

  // Going away and entering again makes the roster below come from the save.
  play.Away(60);
  play.Enter();
  const auto roster = DiscipleSystem::Instance().GetDisciples();
  ASSERT_EQ(roster.size(), 1u);
  EXPECT_EQ(roster[0]->Name(), "阿,{\"<b");
  EXPECT_EQ(roster[0]->GetCareer(), PropertyDiziCareerManager::Load().Find(3));
}

TEST_F(DiscipleJourney, TheRosterPutsTheFormationFirstAndThePagesShareTheHubsGroup) {
  for (const char* name : {"甲", "乙", "丙"})
    AddTestDisciple({.name = name, .embattled = name == std::string("乙")});
  auto* hub = PanelDock::OpenPanel<StoriesAndThingsPanel>();
  std::string order;
  for (const auto* card : play.Require("DiscipleList").GetInChildren<Ept_Disciple>())
    order += card->GetDisciple()->Name();
  // The disciple in the formation leads; of the other two, the one added later comes first.
  EXPECT_EQ(order, "乙丙甲");
  EXPECT_EQ(hub->Roster.CurentMenus().CurrentBuildings(), &hub->Roster);
  Tap({"Btn_World"});
  // The question goes to a different page from the one just opened, and still gets the right
  // answer because all of them look at one group.
  EXPECT_EQ(hub->Conversion.CurentMenus().CurrentBuildings(), &hub->World);
  play.Absent("DiscipleList/Ept_Disciple");
}

TEST_F(DiscipleJourney, TheDetailScreenShowsRankLuckStarsAndSkillSlots) {
  struct Case {
    int level, realm;
    float luck;
    std::string_view rank, perfectPlay, star;
    int stars, openSlots;
  };
  // Perfect play is luck / (luck + 100): 22 gives 18.0 percent and 90 gives 47.4. Five stars fill
  // the first kind, so realm 7 shows two of the second. An empty rank means the label must be
  // absent.
  for (const Case& c :
       {Case{2, 0, 0, "", " 0.0%", "", 0, 0}, Case{3, 4, 50, "內門弟子", " 33.3%", "Img_Star1", 4, 1},
        Case{5, 5, 22, "首席弟子", " 18.0%", "Img_Star1", 5, 2},
        Case{6, 7, 90, "", " 47.4%", "Img_Star2", 2, 2}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", realm " << c.realm);
    Disciple& disciple = AddTestDisciple({.level = c.level, .realm = c.realm});
    // This is a copy; the live disciple changes only when the whole record is handed back.
    DiscipleData luck = disciple.GetData();
    luck.Lucky = DataEncryptManager::StringEncoder(c.luck);
    disciple.TakeUpDailyReset(luck);
    PanelDock::OpenPanel<DiscipleInformationPanel>({&disciple});

    c.rank.empty() ? play.Absent("Text_DiscipleLevel") : play.Expect("Text_DiscipleLevel", c.rank);
    play.Expect("Text_Yun", c.perfectPlay);
    const Node stars = play.Require("DiscipleInformationPanel/Stars");
    EXPECT_EQ(stars.ChildCount(), c.stars);
    for (const Node& star : stars.Children()) EXPECT_EQ(Image(star).GetSprite(), Sprite::Find(c.star));
    for (int slot = 1; slot <= 3; ++slot) {
      const std::string path = fmt::format("Ept_Skill{}/", slot);
      slot <= c.openSlots ? play.Expect(path + "Img_Plus") : play.Expect(path + "Img_Lock");
    }
    // The open panel was given a pointer to this disciple, so it has to close before the disciple
    // is removed.
    Tools::CloseAllPanel();
    DiscipleSystem::Instance().RemoveDisciple(disciple);
  }
}

TEST_F(DiscipleJourney, ADiscipleIsRaisedAndDismissedOnce) {
  Disciple& disciple = AddTestDisciple({.embattled = true});
  const PropertyType fragments = DiscipleGrowth(disciple).RealmCost();
  // Goods for exactly one realm and one level are given. Each Btn_Update is tapped twice below,
  // and the second tap must change nothing because there is nothing left to pay with.
  DataManager().AddProperty(fragments);
  DataManager().AddProperty(PropertyPropertyType::DiZiJingYan, DiscipleGrowth(disciple).LevelCost());
  // Gives dismissal a letter to clear away, besides the record and the formation place.
  SaveSystem().SaveDiscipleAddLetter();
  PanelDock::OpenPanel<StoriesAndThingsPanel>();
  Tap({"DiscipleList/Ept_Disciple", "Btn_Upgrade", "Btn_Update", "Btn_Update",
       "DiscipleLevelUpdatePanel/Btn_Close"});
  Tap({"Btn_Break", "Btn_Update", "Btn_Update", "JingJieUpdatePanel/Btn_Close"});
  EXPECT_EQ(disciple.Level(), 2);
  EXPECT_EQ(disciple.Realm(), 1);
  play.Expect("Text_DisciplePower", std::to_string(disciple.GetPower()));

  Tap({"Btn_ZhenYis", "Btn_Weapon", "ChangeEquipmentPanel/Btn_Close", "Btn_Things"});
  Tap({"Btn_Delete", "DsicpleDeletePanel/Btn_Delete"});
  // The panel has already dismissed this disciple, so a second attempt is refused and the 6
  // fragments are paid once.
  EXPECT_FALSE(DiscipleSystem::Instance().Dismiss(disciple));
  EXPECT_EQ(DataManager().GetPropertyNum(fragments.PropertyID), 6);
  const DiscipleSave save = SaveSystem().LoadDisciple();
  EXPECT_TRUE(save.DiscipleDatas.empty() && save.Embattles1.empty() && save.Letters.empty());
}

}  // namespace
}  // namespace wuguan
