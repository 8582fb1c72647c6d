/*
 * Plays the temple through its screens as a player would: facilities are bought, crops gathered,
 * wine brewed and then drunk in a prayer by three disciples. The tests change the stock or the
 * clock, come back to the temple, and compare what the screen shows with what is saved. Leaving
 * and entering the game again lets hours of growing and brewing pass in one step. The samples at
 * the end open single panels on stock and disciples prepared for them.
 */
#include <gmock/gmock.h>

#include "disciples/prayer/AddLunvaleNiangPrayPanel.h"
#include "disciples/prayer/LunvaleNiangPrayFinalPanel.h"
#include "disciples/prayer/LunvaleNiangPrayPanel.h"
#include "frame/data/DataManager.h"
#include "hall/facilities/BuildSystem.h"
#include "hall/scene/GestureSystem.h"
#include "hall/temple/MakeWinePanel.h"
#include "playtest/DotAudit.h"
#include "playtest/Script.h"
#include "progress/reddots/RedPointConditions.h"
#include "support/SavedGame.h"
#include "support/ScreenSample.h"
#include "support/TestDisciple.h"
#include "tables/ExcelSystem.h"
#include "tables/facilities/PropertySheShi.h"
#include "tables/temple/PropertyWine.h"

namespace wuguan {
namespace {

using enum PropertyPropertyType;
using Detail = RedPointTreeDetailType;

// Reputation comes before the purchases, and open panels are closed after both steps so that none
// is left covering the temple when a test starts to tap.
void FurnishTemple(Playtest& play) {
  DataManager().AddReputation(3000);
  play.Wait(1);
  Tools::CloseAllPanel();
  // The list skips 4031 and 4041, so the third and fourth vats stay unfurnished, which the red dot
  // test relies on.
  for (const int id : {4011, 4021, 4051, 4061, 4071, 4081, 4091}) {
    const PropertySheShi& row = *ExcelSystem::GetSheShiInformation(Stored(id));
    BuildSystem::BuyBuilding(row);
  }
  play.Wait(1);
  Tools::CloseAllPanel();
}

// The pointers do not own the disciples. A braced list is evaluated from left to right, so index 1
// is the second one listed, which the prayer panel sample picks.
std::vector<Disciple*> AddThreeDisciples() {
  return {&AddTestDisciple(), &AddTestDisciple({.name = "上官青禾", .career = 2, .isMan = false}),
          &AddTestDisciple({.name = "石大牛", .realm = 3, .career = 3})};
}

// With zero seconds no time is skipped, but the game is still left and entered again, as the dot
// test does after changing the stock. The view has to be moved to the temple after entering.
void ComeBackToTemple(Playtest& play, double secondsAway) {
  play.Away(secondsAway);
  play.Enter();
  GestureSystem::Instance().PanelMove(kAreaTemple, 0);
  play.Wait(0.1);
}

// Waits in steps of one second until the offer has closed. The limit of 60 steps turns an advert
// that never ends into a failure at Absent instead of an endless loop.
void WatchAdvert(Playtest& play, const std::string& offer) {
  play.Tap(offer + "/Btn_Yes");
  for (int second = 0; second < 60 && play.Find(offer); ++second) play.Wait(1);
  play.Absent(offer);
}

TEST(TempleJourney, AnIdleVatShowsADotWhileAWineCanBeBrewed) {
  Playtest play;
  play.Enter();
  FurnishTemple(play);
  ComeBackToTemple(play, 0);
  play.Absent("PatriarchTemplePanel/Position1/Img_RedPoint");
  // Two of each material are enough for two brews: the first goes into vat 1 and puts out its dot,
  // the second keeps the dot of vat 2 lit.
  for (const std::string& item : PropertyWineManager::Load().At(0)->Materials())
    DataManager().AddProperty(item, 2);
  ComeBackToTemple(play, 0);
  RunScript(play, R"(
    expect PatriarchTemplePanel/Position1/Img_RedPoint
    tap PatriarchTemplePanel/Position1
    tap MakeWinePanel/Img_Material:1
    tap Btn_MakeWine
    absent PatriarchTemplePanel/Position1/Img_RedPoint
    expect PatriarchTemplePanel/Position2/Img_RedPoint
  )");
  // The third and fourth vats are not furnished yet: the wine cannot go there.
  for (const Detail vat : {Detail::MakeWine3, Detail::MakeWine4})
    EXPECT_FALSE(RedPointConditions::GetRefresh(RedPointTreeTypeSearch::GetPath(vat)));
  for (const DotOffence& offence : AuditDots()) ADD_FAILURE() << offence.Describe();
}

TEST(TempleJourney, CropsBecomeWineWithWhichThreeDisciplesPray) {
  Playtest play;
  play.Enter();
  FurnishTemple(play);
  play.Expect("PatriarchTemplePanel/Position5/Sld_Process");

  const PropertyWine& wine = *PropertyWineManager::Load().At(0);
  const auto inStore = [](const std::string& item) { return DataManager().PropertyEnough(item, 1); };
  const std::vector<std::string> materials = wine.Materials();
  const std::string wineID = wine.ID();
  const int brewSeconds = wine.GetDuaration() * 60;
  // What a plot yields is drawn, so one round may not bring every material. The loop ends as soon
  // as one of each is in store, or after four rounds.
  for (int harvest = 0; harvest < 4 && !std::ranges::all_of(materials, inStore); ++harvest) {
    // A plot's timer is FarmTime less what its level cuts, so a whole FarmTime away ripens the
    // plots at whatever level they have.
    ComeBackToTemple(play, ExcelSystem::GetConstInt(ConstType::FarmTime));
    for (const char* plot : {"Position5", "Position6", "Position7", "Position8"}) {
      const std::string path = std::string("PatriarchTemplePanel/") + plot;
      play.Expect(path + "/Img_Gather");
      play.Tap(path);
      play.Tap("RewardDetailPanel/Btn_Close");
      play.Absent(path + "/Img_Gather");
    }
  }

  RunScript(play, R"(
    tap PatriarchTemplePanel/Position1
    tap MakeWinePanel/Img_Material:1
    tap Btn_MakeWine
    expect PatriarchTemplePanel/Position1/Sld_MakeWineProcess
    tap PatriarchTemplePanel/Position1
  )");
  // Read before the advert, because this counter goes down by one for an advert watched.
  const int advertsBefore = SaveSystem().LoadOthers().FarmlandSeeAdRemindTime;
  WatchAdvert(play, "FarmlandSeeAdPanel");
  EXPECT_EQ(SaveSystem().LoadOthers().FarmlandSeeAdRemindTime, advertsBefore - 1);
  // The advert is expected to take FarmAdTime off the brew, so only the rest of the time is spent
  // away before the finished wine must be waiting.
  ComeBackToTemple(play, brewSeconds - ExcelSystem::GetConstInt(ConstType::FarmAdTime));
  play.Tap("RewardDetailPanel/Btn_Close");
  EXPECT_TRUE(inStore(wineID));

  AddThreeDisciples();
  play.Tap("PatriarchTemplePanel/Position9");
  // Slots 2 and 3 first offer an advert and open once it has been watched; slot 1 can be used at
  // once.
  for (const char* slot : {"Ept_LunvaleNiangPrayDisciple:2", "Ept_LunvaleNiangPrayDisciple:3"}) {
    play.Tap(slot);
    WatchAdvert(play, "LunvaleNiangPraySeeAdPanel");
  }
  // One disciple is picked by hand and the automatic choice fills the other slots, so the result
  // must list a third. The prayer uses up the single wine brewed above, hence Text_NoWine at the
  // end.
  RunScript(play, R"(
    tap Ept_LunvaleNiangPrayDisciple:1
    tap Ept_DisciplePrayChoice:2
    tap Btn_AutoChoice
    tap Btn_Pray
    expect LunvaleNiangPrayFinalPanel/Ept_DisciplePrayFinal:3
    tap LunvaleNiangPrayFinalPanel/Btn_Close
    expect LunvaleNiangPrayPanel/Text_NoWine
  )");
}

SCREEN_SAMPLE(MakeWinePanel) {
  FurnishTemple(play);
  for (const auto kind : {FanPinGaoLiang, FanPinYuMi, FanPinJuHua, FanPinGanQuan, LiangPinYuMi})
    DataManager().AddProperty(kind, 2);
  play.Tap("PatriarchTemplePanel/Position1");
  play.Tap("MakeWinePanel/Img_Material:2");
}

SCREEN_SAMPLE(LunvaleNiangPrayPanel) {
  DataManager().AddProperty(ZhongPinLunvaleNian, 2);
  Prayer::UnLock();
  // The pointer is copied out of the temporary list, so it stays usable after that list is gone.
  PanelDock::OpenPanel<LunvaleNiangPrayPanel>({AddThreeDisciples()[1]});
}

SCREEN_SAMPLE(AddLunvaleNiangPrayPanel) {
  PanelDock::OpenPanel<AddLunvaleNiangPrayPanel>({AddThreeDisciples()});
}

SCREEN_SAMPLE(LunvaleNiangPrayFinalPanel) {
  const auto who = AddThreeDisciples();
  PanelDock::OpenPanel<LunvaleNiangPrayFinalPanel>({{{who[0], 20, 100}, {who[1], 60, 40}, {who[2], 50, 50}}});
}

}  // namespace
}  // namespace wuguan
