/*
 * Samples the hall master's panels, then checks renaming, talents and the repair of stored data.
 * Nearly every step builds a new ZhangMenSystem, so what one step changes reaches the next through
 * the save and not through a shared object. The journey does the same work through the screens,
 * while the shorter tests call the rules or write the record directly.
 */
#include <gmock/gmock.h>

#include "disciples/master/SchoolPanels.h"
#include "disciples/master/ZhangMenTalentPanel.h"
#include "frame/data/DataManager.h"
#include "frame/kit/Language.h"
#include "frame/ui/Tools.h"
#include "persistence/SaveSystem.h"
#include "persistence/store/RecordJson.h"
#include "support/ScreenSample.h"
#include "support/TestRun.h"
#include "tables/talents/PropertyTalent.h"

namespace wuguan {
namespace {

// Each call returns a separate object that loads the saved state, so a check through it also
// proves that the change was saved.
SharedMaster Master() { return std::make_shared<ZhangMenSystem>(); }

SCREEN_SAMPLE(ChangeWuGuanNamePanel) { PanelDock::OpenPanel<ChangeWuGuanNamePanel>({Master()}); }
SCREEN_SAMPLE(ChoiceTalentTypePanel) { PanelDock::OpenPanel<ChoiceTalentTypePanel>({Master()}); }
SCREEN_SAMPLE(ResetTalentPanel) { PanelDock::OpenPanel<ResetTalentPanel>({Master()}); }
SCREEN_SAMPLE(TalentTypeDetailPanel) {
  PanelDock::OpenPanel<TalentTypeDetailPanel>({Master()->GetTalentType(), Master(), true});
}
SCREEN_SAMPLE(ZhangMenTalentUpdatePanel) {
  PanelDock::OpenPanel<ZhangMenTalentUpdatePanel>({PropertyTalentManager::Load().At(2), {0, Master()}});
}
SCREEN_SAMPLE(ZhangMenTalentPanel) {
  Master()->UpdateTalentLevel();
  Master()->UpdateTalentSkillLevel(PropertyTalentManager::Load().At(0)->ID());
  PanelDock::OpenPanel<ZhangMenTalentPanel>({0, Master()});
}

TEST(ZhangMenJourney, TheHallIsRenamedAndTalentsAreLearntEquippedAndReturned) {
  Playtest play;
  play.Enter();
  DataManager().AddReputation(400);
  play.Away(60);
  play.Enter();
  DataManager().AddProperty(PropertyPropertyType::YuanBao, 50);
  const int ingots = DataManager().GetPropertyNum(PropertyPropertyType::YuanBao);
  play.Tap("UIMainPanel/Btn_ZhangMen");
  for (const char* name : {"听涛馆", "   ", "{0},\"😀"}) {
    play.Tap("Btn_ChangeWuGuanName");
    play.Tap("IF_ChangeName");
    play.Type(name);
    play.Tap("Btn_Confirm");
    // Only the name made of spaces is refused, and its panel stays open; it must be closed before
    // the next name can be tried.
    if (name[0] != ' ') continue;
    play.Expect("TipPanel", Tools::GetExcelText(ExcelTextType::UnshowableName));
    play.Tap("ChangeWuGuanNamePanel/Btn_GiveUp");
  }
  // The emoji is dropped, while the braces, comma and quote are kept. The label below must show
  // the braces as they are and not treat them as a place to fill in.
  EXPECT_EQ(Master()->GetZhangMenData().WuGuanName, "{0},\"");
  play.Expect("Text_HallName", "{0}");
  // Of three attempts two succeed, and together they cost 50; the refused one is free.
  EXPECT_EQ(DataManager().GetPropertyNum(PropertyPropertyType::YuanBao), ingots - 50);

  for (const char* path :
       {"Ept_ZhangMenTalent1", "Btn_Update", "Cells/Ept_Talent", "ZhangMenTalentUpdatePanel/Btn_Update",
        "ZhangMenTalentUpdatePanel/Btn_Update", "Btn_Using"})
    play.Tap(path);
  ASSERT_EQ(Master()->GetUsingTalentsNotNull().size(), 1u);
  EXPECT_EQ(Master()->GetUsingTalentsNotNull()[0].Level, 2);
  EXPECT_LT(Master()->GetRemindedTalentPoint(), 50);

  for (const char* path : {"Btn_ChangeTalentType", "Btn_Choice:2", "TalentTypeDetailPanel/Btn_Choice"})
    play.Tap(path);
  // Choosing another school gives back the points spent on talents, so the count rises from under
  // 50 to 60.
  play.Expect("Text_RemindedTalentPoints", "60");
  EXPECT_EQ(ZhangMenRules(*Master()).SchoolCost(), 100);
}

TEST(ZhangMenSystem, TheDefaultNameFollowsTheLanguageAndAChosenOneStays) {
  TestRun run;
  SetDisplayLanguage(Language::TraditionalChinese);
  EXPECT_EQ(Master()->GetZhangMenData().WuGuanName, "松風武館");
  SetDisplayLanguage(Language::SimplifiedChinese);
  EXPECT_EQ(Master()->ShownWuGuanName(), "松风武馆");
  // Changing only the name in a full record leaves the rest of the saved data as it was.
  ZhangMenSystem::ZhangMenData named = Master()->GetZhangMenData();
  named.WuGuanName = "听涛馆";
  SaveSystem().SaveZhangMenData(ToJson(named));
  SetDisplayLanguage(Language::TraditionalChinese);
  EXPECT_EQ(Master()->ShownWuGuanName(), "听涛馆");
}

TEST(ZhangMenSystem, ANameThatWouldNotShowIsRefusedAndCostsNothing) {
  TestRun run;
  auto master = Master();
  master->ChangeName("听涛馆");
  DataManager().AddProperty(PropertyPropertyType::YuanBao, 100);
  using namespace std::string_literals;
  // In turn: a mark that reverses the reading direction, a zero character, two kinds of blank, and
  // a line break. The s suffix keeps the text after the zero, where a plain literal would be cut
  // short.
  for (const std::string& name : {"\u202E馆涛听"s, "听\0馆"s, "\u3000\u200B"s, "听\n馆"s}) {
    EXPECT_FALSE(ZhangMenRules(*master).Rename(name));
    EXPECT_EQ(Master()->GetZhangMenData().WuGuanName, "听涛馆");
  }
  EXPECT_EQ(DataManager().GetPropertyNum(PropertyPropertyType::YuanBao), 100);
}

TEST(ZhangMenSystem, ADamagedRecordIsBroughtWithinItsLimits) {
  TestRun run;
  SaveSystem().SaveZhangMenData(R"({"UnlockTalents":[{"SkillID":"x","Level":99}],"UsingTalents":[7,0]})");
  // One talent is unlocked, so 7 points at nothing and becomes -1, while 0 stays. The list is
  // filled up to five places with -1, and level 99 comes down to 5.
  EXPECT_THAT(Master()->GetZhangMenData().UsingTalents, testing::ElementsAre(-1, 0, -1, -1, -1));
  EXPECT_THAT(Master()->GetUsingTalentsNotNull(), testing::ElementsAre(Skill{"x", 5}));
  // Text that cannot be parsed must still yield a master with a school.
  SaveSystem().SaveZhangMenData("[");
  EXPECT_NE(Master()->GetTalentType(), nullptr);
}

}  // namespace
}  // namespace wuguan
