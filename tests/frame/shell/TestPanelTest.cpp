/*
 * Works the developer panel from the title screen and from the hall, then checks what its controls
 * did to the saved data, the language and the running systems. Restarts in between show what is
 * kept. The last two tests leave that panel: one checks that its button is absent under the
 * shipped settings, the other switches the language through the ordinary settings panel.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/Options.h"
#include "engine/system/Device.h"
#include "engine/ui/Sprite.h"
#include "frame/data/DataManager.h"
#include "frame/kit/Language.h"
#include "hall/guests/PeopleSystem.h"
#include "online/adverts/ADSystem.h"
#include "playtest/Playtest.h"
#include "support/SavedGame.h"

namespace wuguan {
namespace {

struct DeveloperPanel : testing::Test {
  // The comic covers the title screen on the first start only.
  DeveloperPanel() { play.Away(1); }

  // Some controls close the panel and others leave it open, so it is opened only when it is not
  // there.
  void Use(const std::string& control) {
    if (!play.Find("TestPanel")) play.Tap("LoadPanel/Btn_Test");
    play.Tap("TestPanel/" + control);
  }

  Playtest play;
};

TEST_F(DeveloperPanel, GrantsBeforeTheHallAndIgnoresUnknownItems) {
  // Empty, not a number, unknown and real: each entry has to close the panel, and only the last
  // may grant anything.
  for (const char* id : {"", "nonsense", "99999", "1004"}) {
    Use("IF_AddProperty");
    play.Type(id);
    // Touching elsewhere ends the typing, and with it the entry is taken.
    play.TouchAt({20, 1300});
    play.Absent("TestPanel");
  }
  EXPECT_EQ(DataManager().GetPropertyNum(Stored(1004)), 100);
  EXPECT_EQ(DataManager().GetPropertyNum(Stored(99999)), 0);

  // The hall has not been entered yet, so these controls have to work without it.
  for (const char* control :
       {"Tog_SeeAd", "Tog_AddPepple", "Btn_AddOnePeople", "Btn_MakeDisciple", "Btn_AddMoney",
        "Btn_AddDiscipleSuiPian", "Btn_AddReputation", "Btn_CopyFile"}) {
    Use(control);
  }
  EXPECT_EQ(DataManager().GetPropertyNum(PropertyPropertyType::TongQian), 100'000'000);
  EXPECT_EQ(DataManager().GetPropertyNum(PropertyPropertyType::HuoXiDiZiSuiPian), 500);
  EXPECT_EQ(DataManager().GetReputation(), 200);
  // The last control copied the save to the clipboard as JSON.
  EXPECT_TRUE(nlohmann::json::parse(Device::Clipboard()).contains("Time"));
}

TEST_F(DeveloperPanel, GoesAlongIntoTheHallAndItsLanguageSurvivesARestart) {
  Use("Btn_ChangeLanguage");
  play.Enter();
  play.Expect("Btn_AttractGuest", "招揽客人");
  // Both toggles start switched on, so one use turns each off.
  Use("Tog_SeeAd");
  EXPECT_FALSE(ADSystem::Instance().OpenAd);
  Use("Tog_AddPepple");
  EXPECT_FALSE(PeopleSystem::Instance().AddPeople);
  Use("Btn_AddReputation");
  EXPECT_EQ(SaveSystem().LoadEvent().SpecialGuests.size(), 1u);
  play.Expect("UnlockFunctionPanel");
  play.Away(1);
  EXPECT_EQ(DisplayLanguage(), Language::SimplifiedChinese);
}

TEST_F(DeveloperPanel, LetteredPicturesFollowTheLanguage) {
  const auto file = [](const char* sprite) { return Sprite::Find(sprite)->file; };
  // Only the file depends on the language; the sprite keeps its name, so callers ask for the same
  // one in both. glyph_book has no traditional picture and keeps its plain file.
  EXPECT_EQ(file("word_dan"), "word_dan.tn");
  EXPECT_EQ(Sprite::Find("word_dan")->name, "word_dan");
  EXPECT_EQ(file("glyph_book"), "glyph_book");
  Use("Btn_ChangeLanguage");
  EXPECT_EQ(file("word_dan"), "word_dan");
  play.Away(1);
  EXPECT_EQ(file("word_dan"), "word_dan");
}

TEST_F(DeveloperPanel, RevealsARecruitInTheHall) {
  // Opened on the title screen, the panel stays open into the hall, where Use finds it.
  play.Tap("LoadPanel/Btn_Test");
  play.Enter();
  Use("Btn_MakeDisciple");
  play.Absent("TestPanel");
  play.Expect("DiscipleUpdateTipPanel/Ept_Test");
}

TEST_F(DeveloperPanel, DaysAddUpButWeeksCountFromNow) {
  const auto stored = [] { return std::stod(SaveSystem().LoadTime().LastSaveTime); };
  const double start = stored();
  Use("Btn_ToLastDay");
  Use("Btn_ToLastDay");
  // Two uses of the day control add up to two days. The week controls start from the present
  // instead: after two weeks and then one, the time lies 7 days back, not 2 + 14 + 7 = 23. The
  // tolerance of 10 allows for seconds that pass meanwhile.
  EXPECT_EQ(stored(), start - 2 * kDay);
  Use("Btn_ToLast2Week");
  Use("Btn_ToLastWeek");
  EXPECT_NEAR(stored(), start - 7 * kDay, 10);
  // The start of the pass is moved along with the start of the game.
  EXPECT_EQ(SaveSystem().LoadTask().ZhanLingStartTime, SaveSystem().LoadTime().StartTime);
}

TEST_F(DeveloperPanel, ClearingTheDataAsksFirstAndLeavesNothingToRestore) {
  Use("Btn_AddMoney");
  Use("Btn_AddMoney");
  Use("Btn_ClearData");
  play.Tap("TestPanel/Btn_ClearCancel");
  EXPECT_FALSE(Loop::Current().Quitting());
  play.Absent("TestPanel/Ept_ClearConfirm");
  Use("Btn_ClearData");
  play.Tap("TestPanel/Btn_ClearConfirm");
  EXPECT_TRUE(Loop::Current().Quitting());
  // The folder of the previous save must be empty as well, or the next start could bring the old
  // data back.
  EXPECT_TRUE(is_empty(play.DataFolder() / "SaveDataPrevious"));
  play.Away(1);
  EXPECT_EQ(DataManager().GetPropertyNum(PropertyPropertyType::TongQian), 0);
  // The comic plays on a first start only, so seeing it again shows that the game begins anew.
  play.Expect("OpeningAnimationPanel");
}

TEST(DeveloperPanelButton, IsHiddenFromPlayers) {
  // The playtest's own settings show the button; the shipped ones must not.
  Playtest play({.settings = Settings::Load(ShippedSettings())});
  play.Away(1);
  play.Expect("LoadPanel/Btn_MainScene");
  play.Absent("LoadPanel/Btn_Test");
}

TEST(SettingPanelLanguage, SwitchesWhatIsShownAndIsKept) {
  Playtest play;
  play.Enter();
  play.Tap("Btn_Setting");
  // The button names the language it would switch to, in the script now on show, so its label
  // changes with each tap.
  play.Expect("SettingPanel/Btn_ChangeLanguage", "改用簡體");
  play.Tap("SettingPanel/Btn_ChangeLanguage");
  // The screen's own words, the main screen behind it and a pooled row all change at once.
  play.Expect("SettingPanel/Btn_ChangeLanguage", "改用繁体");
  play.Expect("SettingPanel", "音效");
  play.Expect("Btn_BuildingMenu", "建造");
  play.Expect("Btn_AttractGuest", "招揽客人");
  play.Expect("Text_WuGuanTask", "添置武馆设施");
  play.Expect("Text_HallName", "松风武馆");
  play.Away(1);
  EXPECT_EQ(DisplayLanguage(), Language::SimplifiedChinese);
  play.Enter();
  play.Tap("Btn_Setting");
  play.Tap("SettingPanel/Btn_ChangeLanguage");
  play.Expect("Btn_AttractGuest", "招攬客人");
}

}  // namespace
}  // namespace wuguan
