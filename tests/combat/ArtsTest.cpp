/*
 * Checks equipment, skills and insight cards, both through their rules and through the screens
 * that use them. Small helpers put disciples, goods, pieces and cards straight into the running
 * game's data, so a Playtest or TestRun has to exist before they are called. The screen samples
 * only bring a panel into a state worth showing. The tests go on to tap through scripts or call
 * the rule classes, then compare the stored data with what was there before. Those that leave the
 * game and come back look their disciple up again by ID.
 */
#include <gtest/gtest.h>

#include <map>
#include <ranges>

#include "combat/DiscipleDetail.h"
#include "combat/equipment/BagPanel.h"
#include "combat/equipment/ChangeEquipmentPanel.h"
#include "combat/equipment/ChangeSuitPanel.h"
#include "combat/equipment/EquipmentCompoundPanel.h"
#include "combat/equipment/Wardrobe.h"
#include "combat/insight/AddZhenyiLearnPanel.h"
#include "combat/insight/DrawLifeExperiencePanel.h"
#include "combat/insight/DrawPanel.h"
#include "combat/insight/MysteryMenPanel.h"
#include "combat/insight/ZhenYiExchangePanel.h"
#include "combat/insight/ZhenyiLearnPanel.h"
#include "combat/insight/ZhenyiPanel.h"
#include "combat/insight/ZhenyiQueue.h"
#include "combat/insight/ZhenyiShop.h"
#include "combat/skills/SkillDetailPanel.h"
#include "combat/skills/SkillGetPanel.h"
#include "combat/skills/SkillUpdatePanel.h"
#include "disciples/roster/DiscipleSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/system/Runtime.h"
#include "engine/system/Seam.h"
#include "frame/data/DataManager.h"
#include "frame/ui/rewards/Ept_PropertyGot.h"
#include "playtest/Script.h"
#include "support/SavedGame.h"
#include "support/ScreenSample.h"
#include "support/TestRun.h"
#include "tables/ExcelSystem.h"
#include "tables/skills/PropertySkill.h"

namespace wuguan {

namespace {

using enum PropertyPropertyType;

// The parts of the first suit, and the plainest insight card.
constexpr int kSword = 1101, kRobe = 1116, kShoes = 1131, kCard = 4001;

// The roster owns the disciple and the caller gets a reference to it. A test that needs two
// disciples must pass a second ID, as the default is the same each time.
Disciple& Recruit(const std::string& id = "甲") {
  return DiscipleSystem::Instance().AddDisciple(SampleDisciple(id));
}
void Give(PropertyPropertyType kind, int count) { DataManager().AddProperty(kind, count); }
int Owned(PropertyPropertyType kind) { return DataManager().GetPropertyNum(kind); }
PropertyEquipmentType Piece(int id, int stars = 0) { return {Stored(id), stars}; }

// Equipment is held piece by piece and not as a stack with a count, so equal pieces are added one
// at a time.
void GivePieces(int id, int count, int stars = 0) {
  for (int i = 0; i < count; ++i) DataManager().AddEuipment(Piece(id, stars));
}

// Cards are kept in stacks, so the counts are summed: stacks of 2 and 1 make 3 cards, not 2.
int CardsOwned() {
  int cards = 0;
  for (const PropertyType& stack : DataManager().GetZhenyis()) cards += stack.Num;
  return cards;
}

// Gives three of each piece, with stars from the remainder of the ID: 1101, 1116 and 1131 get 1
// star, 1102 and 1107 get 2. The sword that is then worn must match a piece in the bag by ID and
// stars, hence the 1.
Disciple& Armoury() {
  Disciple& disciple = Recruit();
  for (const int id : {kSword, kRobe, kShoes, 1102, 1107}) GivePieces(id, 3, id % 5);
  Wardrobe(disciple).Wear(Equipment{Piece(kSword, 1)});
  return disciple;
}

SCREEN_SAMPLE(BagPanel) {
  // Filled once a game, so that the bag opened again shows the same things.
  struct Filled {
    bool done = false;
  };
  // The exchange sets the flag and returns its old value in one step, so only the first opening
  // fills the bag.
  if (!std::exchange(Runtime::State<Filled>().done, true)) {
    Armoury();
    for (const auto kind : {TongQian, YuanBao, CuSha, ZhenXieJinGangJing}) Give(kind, 23456);
  }
  PanelDock::OpenPanel<BagPanel>();
}

SCREEN_SAMPLE(EquipmentCompoundPanel) {
  Armoury();
  PanelDock::OpenPanel<EquipmentCompoundPanel>();
  play.Tap("Btn_Compound");
}

SCREEN_SAMPLE(ChangeEquipmentPanel) { PanelDock::OpenPanel<ChangeEquipmentPanel>({&Armoury()}); }

SCREEN_SAMPLE(ChangeSuitPanel) { PanelDock::OpenPanel<ChangeSuitPanel>({&Armoury()}); }

SCREEN_SAMPLE(SkillGetPanel) {
  Give(WuXueDian, 100);
  PanelDock::OpenPanel<SkillGetPanel>({1, &Recruit()});
  RunScript(play, "tap Btn_Learn\nwait 2");
}

SCREEN_SAMPLE(SkillUpdatePanel) {
  Disciple& disciple = Recruit();
  // Slots count from 0 in the disciple's data and from 1 in the panels, so slot 0 here is the
  // panel's slot 1 below.
  disciple.AddSkill(0, Stored(7));
  PanelDock::OpenPanel<SkillUpdatePanel>({&disciple, 1});
}

SCREEN_SAMPLE(AddZhenyiLearnPanel) {
  // Exactly the price of ten cards, so the draw can be paid and the panel has cards to list.
  Give(YuanBao, ZhenyiShop::kTenPrice);
  ZhenyiShop::DrawTenTimes();
  PanelDock::OpenPanel<AddZhenyiLearnPanel>({&Recruit()});
}

SCREEN_SAMPLE(ZhenyiLearnPanel) {
  const PropertyZhenYi* card = PropertyZhenYiManager::Load().Find(kCard);
  PanelDock::OpenPanel<ZhenyiLearnPanel>({card, &Recruit(), ZhenyiLearn::Create(card->ID(), 1, 1, 2)});
}

SCREEN_SAMPLE(SkillDetailPanel) {
  PanelDock::OpenPanel<SkillDetailPanel>({PropertySkillManager::Load().Find(7)});
}

SCREEN_SAMPLE(ZhenYiExchangePanel) {
  PanelDock::OpenPanel<ZhenYiExchangePanel>({ZhenyiShop::Offers().front(), {}});
}

// Stands in for the detail screen around the insight page.
class InsightHost : IDiscipleDetail {
 public:
  // The page is a member, so it already exists when this body runs. The host is connected before
  // the page gets its disciple and opens, so that a refresh asked for during either step reaches
  // it.
  explicit InsightHost(Disciple& reader) {
    Seam<IDiscipleDetail>::Connect(*this, page_.Life());
    page_.SetDisciple(&reader);
    page_.OpenPanel();
  }

 private:
  // The page is tested without the equipment and skill parts of the detail screen, so there is
  // nothing to set up for them.
  void EquipmentInit() override {}
  void SkillInit() override {}
  void RefreshZhenyiLearn() override { page_.RefreshZhenyiLearn(); }

  // The bag panel serves only as a parent node to hang the page on.
  ZhenyiPanel& page_ =
      FactoryManager::GetTemplateScriptSync<ZhenyiPanel>(PanelDock::OpenPanel<BagPanel>()->Self());
};

// Two cards fill two slots, and the advert ends only the first reading. Once that one is
// collected, the second moves up into slot 1, which is why slot 2 shows a plus at the end.
TEST(ZhenyiPanel, ACardIsQueuedHurriedByAdvertAndCollected) {
  Playtest play;
  play.Enter();
  Disciple& reader = Recruit();
  const int before = reader.GetWai();
  DataManager().AddZhenyi(Stored(kCard), 2);
  const InsightHost host(reader);
  RunScript(play, R"(
    tap Btn_Slot:1
    tap Ept_ZhenyiChoice
    tap Btn_Slot:2
    tap Ept_ZhenyiChoice
    tap ZhenyiPanel/Btn_Ad
    wait 5
    expect Btn_Slot:1/Img_Finish
    expect Btn_Slot:2/Img_Reading
    tap Btn_Slot:1
    tap ZhenyiLearnPanel/Btn_Read
    expect Btn_Slot:2/Img_Plus)");
  EXPECT_GT(reader.GetWai(), before);
}

// A single draw shows its card only after the strip has run. With ten, the first tap deals all the
// cards at once and the second closes the view.
TEST(DrawPanel, TheStripEndsInItsCardAndATapCutsTheDealingOfTenShort) {
  Playtest play;
  play.Enter();
  Give(YuanBao, 200);
  auto& view = FactoryManager::GetTemplateScriptSync<DrawPanel>(PanelDock::OpenPanel<BagPanel>()->Self());
  view.Self().Stretch();
  view.Show(ZhenyiShop::DrawOnce(), {});
  RunScript(play, "absent DrawPanel/RewardPanel\nwait 3\nexpect Ept_LifeExperienceGot");
  view.Show(ZhenyiShop::DrawTenTimes(), {});
  RunScript(play,
            "tap DrawPanel/Btn_Confirm\nexpect Ept_LifeExperienceGot:10\ntap DrawPanel/Btn_Confirm\nabsent "
            "DrawPanel");
}

// The walk lists the cells after the start up to and including the target, and goes from 7 back to
// 0. A target equal to the start takes all eight steps instead of none.
TEST(SkillRoulette, TheMarkerWrapsAndWalksAFullLapToItsOwnCell) {
  EXPECT_EQ(SkillRoulette::Walk(6, 2), (std::vector{7, 0, 1, 2}));
  EXPECT_EQ(SkillRoulette::Walk(3, 3), (std::vector{4, 5, 6, 7, 0, 1, 2, 3}));
}

TEST(Skills, ASpinSurvivesQuittingAndItsSkillIsConfirmedRaisedAndForgotten) {
  Playtest play;
  play.Enter();
  Give(WuXueDian, 500);
  Give(MengPoTang, 1);
  // Read back after the gift, so the check does not depend on what a new game starts with.
  const int points = Owned(WuXueDian);
  PanelDock::OpenPanel<SkillGetPanel>({1, &Recruit()});
  RunScript(play, "absent SkillGetPanel/Btn_Confirm\ntap Btn_Learn\naway 5\nenter");
  EXPECT_EQ(Owned(WuXueDian), points - SkillRoulette::Price());

  // The game was left and entered again, so the disciple is fetched anew.
  Disciple* disciple = DiscipleSystem::GetDisciple("甲");
  const SkillRoulette roulette(*disciple, 0);
  // Read before the confirming tap, while the spin is still pending. The call to value() throws if
  // the spin was not kept, which fails the test here.
  const std::string won = roulette.Cells().at(roulette.Position().value());
  PanelDock::OpenPanel<SkillGetPanel>({1, disciple});
  play.Tap("SkillGetPanel/Btn_Confirm");
  PanelDock::OpenPanel<SkillUpdatePanel>({disciple, 1});
  play.Tap("SkillUpdatePanel/Btn_Upgrade");
  // Learning gives level 1 and the single upgrade makes it 2.
  EXPECT_EQ(disciple->GetData().Skills[0], (Skill{won, 2}));
  play.Tap("Btn_Forget");
  EXPECT_TRUE(disciple->GetData().Skills[0].Empty());
}

// Of four swords with 4 stars, one is worn and three are forged into one with 5. That leaves one
// old sword and the new one in the bag. The worn sword is among the three, so the disciple falls
// back to its bare value.
TEST(Equipment, ThreePiecesOneOfThemWornForgeIntoOne) {
  Playtest play;
  play.Enter();
  Disciple& disciple = Recruit();
  GivePieces(kSword, 4, 4);
  const int bare = disciple.GetWai();
  PanelDock::OpenPanel<ChangeEquipmentPanel>({&disciple});
  RunScript(play, "tap ChangeEquipmentPanel/Content/Btn_Wear\ntap ChangeEquipmentPanel/Btn_Close");
  EXPECT_GT(disciple.GetWai(), bare);

  PanelDock::OpenPanel<EquipmentCompoundPanel>();
  for (const char* card : {"1", "2", "4"}) play.Tap(std::string("Ept_EquipmentCompound:") + card);
  RunScript(play, "tap Btn_Compound\nexpect RewardDetailPanel\nexpect Text_Capacity 1/30");
  EXPECT_EQ(DataManager().GetEquipment(), (std::vector{Piece(kSword, 4), Piece(kSword, 5)}));
  EXPECT_EQ(disciple.GetWai(), bare);
}

TEST(BagPanel, MakesOnlyTheRowsInViewAndShowsEveryItemThenEveryPieceAsItScrolls) {
  constexpr int kPieces = 120;
  // Stands for a cell that shows a piece of equipment, which has no item ID to record.
  constexpr int kPieceCard = -1;
  Playtest play;
  play.Enter();
  GivePieces(kSword, kPieces, 1);
  for (const auto kind : {TongQian, YuanBao, CuSha, ZhenXieJinGangJing}) Give(kind, 2);
  std::vector<int> expected;
  // Items with a count of zero get no cell. The rest come in order of their numeric ID, followed
  // by the 120 pieces.
  for (const auto& [id, count] : DataManager().GetPropertiesData()) {
    if (PropertyType(id, count).Num > 0) expected.push_back(ExcelSystem::GetPropertyProperty(id)->GetID());
  }
  std::ranges::sort(expected);
  expected.insert(expected.end(), kPieces, kPieceCard);

  const ScrollView view = PanelDock::OpenPanel<BagPanel>()->Self().Find("Cells");
  play.Wait(1);
  const int made = view.Content().ChildCount();
  // Far fewer cells than entries exist, because cells that scroll out of view are used again.
  EXPECT_LT(made, std::ssize(expected) / 2);
  play.Absent("BagPanel/Text_Empty");

  // What each place in the grid shows, from the top down, as the player scrolls to the end and back.
  std::map<std::pair<float, float>, int> shown;
  const auto look = [&] {
    for (const Node& cell : view.Content().Children()) {
      if (!cell.Active()) continue;
      const auto* item = cell.Get<Ept_PropertyGot>();
      // Keyed by place and not by cell, since one cell shows several entries in turn. Height is
      // negated so that the map sorts from the top down, then from left to right, and a place seen
      // at two offsets counts once.
      shown[{-cell.Position().y, cell.Position().x}] = item ? item->Index1 : kPieceCard;
    }
  };
  for (float offset = 0; offset < view.Range(); offset += 50) {
    view.SetOffset(offset);
    play.Wait(0.1);
    look();
  }
  // The loop stops short of the end: with a range of 120 it looks at 0, 50 and 100, so the last
  // offset needs a look of its own.
  view.SetOffset(view.Range());
  play.Wait(0.1);
  look();
  std::vector<int> inOrder;
  for (const int id : std::views::values(shown)) inOrder.push_back(id);
  EXPECT_EQ(inOrder, expected);

  view.SetOffset(0);
  play.Wait(0.1);
  shown.clear();
  look();
  EXPECT_EQ(shown.begin()->second, expected.front());
  // Scrolling there and back made no further cells.
  EXPECT_EQ(view.Content().ChildCount(), made);
}

TEST(Wardrobe, ASuitIsGatheredFromTheBagAndFromOtherWearers) {
  TestRun run;
  Disciple& first = Recruit();
  Disciple& second = Recruit("乙");
  GivePieces(kSword, 2);
  GivePieces(kRobe, 1);
  Wardrobe(second).Wear(Equipment{Piece(kRobe)});
  const Wardrobe wardrobe(first);
  // The suit is listed but its shoes are missing, so wearing it is refused.
  EXPECT_FALSE(wardrobe.Wear(wardrobe.Suits().front()));

  GivePieces(kShoes, 1);
  // Asked for again, because the first choice was made without the shoes. This time the sword and
  // shoes come from the bag and the robe from the second disciple.
  const SuitChoice suit = wardrobe.Suits().front();
  ASSERT_TRUE(wardrobe.Wear(suit));
  EXPECT_EQ(first.GetSuit(), suit.Suit);
  EXPECT_TRUE(second.GetEquipment().empty());
  EXPECT_EQ(DataManager().GetEquipment(), std::vector{Piece(kSword)});
  // One sword is left in the bag, but it equals the worn one and is not offered.
  EXPECT_TRUE(wardrobe.Candidates(EquipmentType::WuQi).empty());
  EXPECT_TRUE(wardrobe.Candidates(EquipmentType::ShenQi).empty());
}

TEST(ZhenyiQueue, ReadingsFollowOneAnotherAndPayOnce) {
  TestRun run;
  Disciple& reader = Recruit();
  const ZhenyiQueue queue(reader);
  const auto& entries = reader.GetData().ZhenyiLearns;
  DataManager().AddZhenyi(Stored(kCard), 4);
  Give(YuanBao, ZhenyiQueue::UnlockCost().value());
  ASSERT_TRUE(ZhenyiQueue::Unlock());
  // With the extra slot unlocked there is room for three readings, so the fourth card is refused
  // and stays in the bag.
  for (int card = 0; card < 4; ++card) EXPECT_EQ(queue.Add(Stored(kCard)), card < 3);
  run.Run(1);

  // Copied, because entries refers to the live list, whose places shift when a reading is
  // cancelled or collected.
  const ZhenyiLearn first = entries[0];
  queue.Cancel(entries[1]);
  // The refused card and the one returned by cancelling.
  EXPECT_EQ(CardsOwned(), 2);
  // The third reading has moved up to index 1 and now starts when the first ends. All cards are
  // alike, so the first one's cost is also its own.
  EXPECT_NEAR(entries.at(1).GetEndTime(), first.GetEndTime() + first.GetCostTime(), 0.01);

  // The second advert rewards after its reading has ended.
  for (int advert = 0; advert < 2; ++advert) {
    queue.Hurry(first);
    run.Run(1);
    EXPECT_EQ(queue.StateOf(0), ZhenyiLearnType::Finish);
    EXPECT_EQ(queue.StateOf(1), ZhenyiLearnType::Learning);
  }

  const int before = reader.GetWai();
  const ZhenyiLearn finished = entries[0];
  queue.Collect(finished);
  const int after = reader.GetWai();
  // The same record a second time finds no reading to collect and must not pay again.
  queue.Collect(finished);
  EXPECT_GT(after, before);
  EXPECT_EQ(reader.GetWai(), after);

  // The one reading left is at index 0 by now, and the time away is enough to end it.
  run.Restart(first.GetCostTime());
  run.Run(1);
  EXPECT_EQ(ZhenyiQueue(*DiscipleSystem::GetDisciple("甲")).StateOf(0), ZhenyiLearnType::Finish);
}

TEST(MysteryMenPanel, CardsAreBoughtAndDrawnAndLeavingInMidDrawLosesNone) {
  Playtest play;
  play.Enter();
  Give(TongQian, 5000000);
  Give(YuanBao, 400);
  const int ingots = Owned(YuanBao);
  PanelDock::OpenPanel<MysteryMenPanel>();
  RunScript(play, R"(
    tap MysteryMenPanel/Btn_Buy:2
    tap Btn_Exchange
    expect Ept_AoYiSell:2/Img_SoldOut
    tap MysteryMenPanel/Btn_Draw
    tap Btn_DrawTen
    tap Btn_DrawOnce
    wait 2
    wait 1
    expect Ept_LifeExperienceGot:10
    tap Btn_Take
    tap Btn_DrawOnce
    tap Btn_Leave
    tap MysteryMenPanel/Btn_Back
    wait 2
    give TongQian 1)");
  // One card bought, ten drawn and one more drawn just before leaving make 12. The tap on the
  // single draw while the ten are being dealt neither adds a card nor costs anything.
  EXPECT_EQ(CardsOwned(), 12);
  EXPECT_EQ(Owned(YuanBao), ingots - ZhenyiShop::kTenPrice - ZhenyiShop::kOnePrice);
  EXPECT_EQ(std::ssize(ZhenyiShop::Offers()), ZhenyiShop::kOffers - 1);
}

TEST(DrawLifeExperiencePanel, TheSpareRoutineSoundsTenTimesAFifthOfASecondApart) {
  Playtest play;
  play.Enter();
  PanelDock::OpenPanel<MysteryMenPanel>();
  play.Tap("MysteryMenPanel/Btn_Draw");
  auto& draw = play.Require("MysteryMenPanel/DrawLifeExperiencePanel").Bind<DrawLifeExperiencePanel>();
  int sounds = 0;
  const Scope listening;
  Mixer::Current().started.Listen(listening.Life(),
                                  [&](std::string_view clip) { sounds += clip == "Music_DrawZhenYi"; });
  Routine::Start(draw.Life(), draw.PlayDrawSounds());
  // The first sound comes at once and the others 0.2 seconds apart, so the fifth falls at 0.8 and
  // the tenth at 1.8. The last wait runs well past that, to show that no eleventh follows.
  EXPECT_EQ(sounds, 1);
  play.Wait(0.9);
  EXPECT_EQ(sounds, 5);
  play.Wait(2);
  EXPECT_EQ(sounds, 10);
}

}  // namespace

}  // namespace wuguan
