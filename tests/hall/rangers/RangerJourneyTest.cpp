/*
 * Takes one ranger through hiring, a salary due the next day, a gift, a talk and a claimed story,
 * with scripts that tap and read the screen as a player would. Two screen samples then open the
 * ranger panels on prepared data.
 */
#include <gmock/gmock.h>

#include "frame/data/DataManager.h"
#include "frame/ui/Tools.h"
#include "hall/facilities/MenuPanel.h"
#include "hall/rangers/RangerBuySuccessPanel.h"
#include "hall/rangers/RangerDetailPanel.h"
#include "hall/scene/GestureSystem.h"
#include "playtest/Script.h"
#include "support/ScreenSample.h"
#include "support/TestRanger.h"
#include "tables/rangers/PropertyXiaKe.h"

namespace wuguan {
namespace {

TEST(RangerJourney, HiredPaidTheNextDayAndBefriended) {
  using enum PropertyPropertyType;
  Playtest play;
  play.Enter();
  // One of each, enough for a single gift and a single talk, so the script can expect 0
  // afterwards.
  for (const auto kind : {TaoHuaShan, TanXinTie}) DataManager().AddProperty(kind, 1);
  DataManager().AddProperty(TongQian, 50'000);
  DataManager().AddReputation(1000);
  play.Wait(1);
  Tools::CloseAllPanel();
  PanelDock::OpenPanel<MenuPanel>();
  // The 86400 seconds are one whole day, which is what makes the salary due in the second script.
  RunScript(play, R"(
    tap MenuPanel/Btn_Ranger
    tap Ept_Ranger/Btn_Buy
    tap RangerBuySuccessPanel/Btn_Back
    tap MenuPanel/Btn_Close
    expect MartialClubPanel/Ranger1/Go_CountDown 30
    away 86400
    enter
  )");
  GestureSystem::Instance().PanelMove(kAreaTigerHall, 0);
  RunScript(play, R"(
    expect TigerHallPanel/Ranger1/Ept_Unpaid
    tap Ranger1/Btn_Click
    tap Btn_Pay
    tap Btn_Gift
    tap Ept_Gift1/Button
    expect RangerDetailPanel/Text_Level 2
    tap Btn_Conversation
    tap Btn_One
    expect Text_RemindTime 0
    tap Btn_Store
    expect Story1
    tap Img_Ingot
    expect RewardDetailPanel 100
  )");
  EXPECT_TRUE(RangerSystem::Instance().GetWorking(RangerId::RuanHongLing));
}

SCREEN_SAMPLE(RangerBuySuccessPanel) {
  PanelDock::OpenPanel<RangerBuySuccessPanel>({PropertyXiaKeManager::Load().At(0)});
}

SCREEN_SAMPLE(RangerDetailPanel) {
  HireForFree(RangerId::WuHeng);
  // Hired between two others, so the panel opens on a ranger with a neighbour on either side. The
  // reference has to survive the third hiring.
  IRanger& shown = HireForFree(RangerId::RuanHongLing);
  HireForFree(RangerId::HuZhenHai);
  DataManager().AddProperty(PropertyPropertyType::TaoHuaShan, 3);
  PanelDock::OpenPanel<RangerDetailPanel>({&shown});
}

}  // namespace
}  // namespace wuguan
