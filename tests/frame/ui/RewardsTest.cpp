/*
 * Checks how rewards and costs are shown: the detail panel, the item cell and the price labels.
 * Stacks builds the sample rewards; most checks present or fill something twice or more, because
 * the same panel or cell is reused and nothing of the earlier contents may remain.
 */
#include <gtest/gtest.h>

#include "frame/data/DataManager.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/rewards/Ept_Good.h"
#include "frame/ui/rewards/RewardDetailPanel.h"
#include "frame/ui/widgets/TextAdapt.h"
#include "support/SavedGame.h"
#include "support/ScreenSample.h"
#include "tables/insight/PropertyZhenYi.h"

namespace wuguan {
namespace {

// Amounts are 25000 divided by the id, rounded down: 25000 for id 1 and 8 for id 3008. Nine stacks
// are listed, so a count of up to 9 cuts the list.
std::vector<PropertyType> Stacks(std::size_t count) {
  std::vector<PropertyType> stacks;
  for (const int id : {1, 2, 19, 1004, 1110, 3008, 4030, 5001, 7})
    stacks.emplace_back(Stored(id), 25000 / id);
  stacks.resize(count);
  return stacks;
}

SCREEN_SAMPLE(RewardDetailPanel) { RewardDetailPanel::Present(Stacks(7)); }

TEST(RewardDetailPanel, EachOpenReplacesTheLayoutCellsAndTimerOfTheOneBefore) {
  Playtest play;
  play.Enter();
  RewardDetailPanel::Present(Stacks(3), RewardDetailType::ShowDetail);
  play.Wait(1.5);
  RewardDetailPanel::Present(Stacks(2), RewardDetailType::ShowDetail);
  // Three seconds after the first opening its timer would have closed the panel. The second
  // opening is only 1.5 seconds old, and the 0.6 seconds below take it past its own end.
  play.Wait(1.5);
  EXPECT_EQ(play.Require("FastRewardLess").ChildCount(), 2);
  play.Wait(0.6);
  play.Absent("RewardDetailPanel");

  RewardDetailPanel::Present(Stacks(8));
  // Eight cells still fit the plain layout; the ninth moves them into the scrolling one, and the
  // other must be gone.
  EXPECT_EQ(play.Require("ClickRewardLess").ChildCount(), 8);
  RewardDetailPanel::Present(Stacks(9));
  EXPECT_EQ(ScrollView(play.Require("ClickReward")).Content().ChildCount(), 9);
  play.Absent("ClickRewardLess");

  RewardDetailPanel::Present(Stacks(1), RewardDetailType::Tip);
  play.Wait(0.2);
  play.Expect("TipPanel", "銅錢 + 25000");
  EXPECT_TRUE(play.Reach(play.Require("Btn_Setting")));
}

TEST(ItemCell, ShowsCountsGradesAndGlows) {
  Playtest play;
  play.Enter();
  auto& cell = FactoryManager::GetTemplateScriptSync<Ept_PropertyGot>(PanelDock::Root().PopUITrans);
  cell.Init(PropertyType(Stored(1), 25000));
  EXPECT_EQ(cell.Text_PropertyNum.GetText(), "2.5萬");
  cell.Init(PropertyType(Stored(3008), 10000));
  EXPECT_EQ(cell.Text_PropertyNum.GetText(), "10000");
  EXPECT_EQ(cell.Img_Property.GetSprite(), Sprite::Find("Property_3007"));
  EXPECT_EQ(cell.Img_Bg.GetSprite(), Sprite::Find("ColorBg_2"));
  // One cell goes through every row, so a glow left over from a higher grade would show on a card
  // below 6, where none is expected.
  for (const auto& card : PropertyZhenYiManager::Load().Rows()) {
    cell.Init(card.ID());
    const int grade = card.GetPinZhi();
    EXPECT_EQ(cell.Img_Light.Active() ? cell.Img_Light.CurrentClip() : "", grade >= 9   ? "Effect_Book_Cheng"
                                                                           : grade >= 6 ? "Effect_Book_Hong"
                                                                                        : "");
  }
}

TEST(Costs, TurnRedWhenOneShort) {
  Playtest play;
  play.Enter();
  const Node layer = PanelDock::Root().PopUITrans;
  auto& good = FactoryManager::GetTemplateScriptSync<Ept_Good>(layer);
  auto& price = FactoryManager::GetTemplateScriptSync<TextAdapt>(layer);
  DataManager().AddProperty(Stored(1004), 99);
  // With 99 in hand a cost of 99 is covered and 100 is one short. Both labels are reused, so the
  // colour has to be set on each call.
  for (const int cost : {99, 100}) {
    good.Init(PropertyType(Stored(1004), cost));
    price.Show(Stored(1004), cost);
    const bool enough = cost == 99;
    EXPECT_EQ(good.Cell.Text_PropertyNum.GetColor() == kBlack, enough);
    EXPECT_EQ(price.Text.GetColor() == kBlack, enough);
  }
}

}  // namespace
}  // namespace wuguan
