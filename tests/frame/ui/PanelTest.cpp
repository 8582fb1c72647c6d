/*
 * Drives panels, pooled elements, recycled lists, toasts and text helpers on a test stage, where
 * the tests move time forward with Run. TestPopup appends a letter to a string owned by the test
 * at steps of its life, so the order of calls can be compared as one word. TestEntry and TestCard
 * are elements that pools and lists hand out; they carry the item they were given, and a hit test
 * on the stage reads it back. Node handles held across a close or a wait tell reuse from renewal:
 * an equal handle is the same node, and a false one means that the node is gone.
 */
#include <gmock/gmock.h>

#include "engine/audio/Mixer.h"
#include "frame/kit/AudioManager.h"
#include "frame/kit/Language.h"
#include "frame/kit/MoveScrollRect.h"
#include "frame/kit/MyImage.h"
#include "frame/ui/CanvasFit.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/IButtonGroup.h"
#include "frame/ui/IPanelBuildings.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/Tools.h"
#include "frame/ui/tips/Ept_Tip.h"
#include "frame/ui/tips/TipPanel.h"
#include "support/TestStage.h"

namespace wuguan {

struct TestEntry : UIElement {
  using UIElement::UIElement;
  void Init(int number) { this->number = number; }

  // Stays -1 until Init, so an element that a list forgot to fill can't pass for item 0.
  int number = -1;
};

struct TestCard : UIElement {
  using UIElement::UIElement;
  void Init(const std::string& word) { this->word = word; }

  std::string word;
};

namespace often {
// The same template, as an element that the game takes and lets go of every few seconds.
struct TestCard : UIElement {
  using UIElement::UIElement;
  // Must stay longer than the usual idle life plus two trim periods, or the test that waits that
  // long would find the element gone.
  static constexpr double kIdleLife = FactoryManager::kFrequentIdleLife;
};
}  // namespace often

// The letters are i for init, t for the timer, c for close and b for the end of the button's
// handler. The string outlives the panel, so it can still be read once the panel has been
// destroyed.
struct TestPopup : Panel<std::string*> {
  using Panel::Panel;

  void OnInit() override {
    // Children of this node go back to their pool when the panel closes, which is how an entry
    // survives the destruction of its panel.
    RecycleList = {Find("Entries")};
    if (Data()) *Data() += "i";
  }
  void ButtonAddListener() override {
    OnClick("Btn_Back", [this] {
      // The second close must do nothing: one c and one closing sound are expected. The letter
      // written afterwards needs the panel and its data to last until the handler returns, even
      // when closing destroys the panel.
      CloseSelf();
      CloseSelf();
      *Data() += "b";
    });
  }
  void OnOpen() override {
    FactoryManager::GetTemplateSync<TestEntry>(Find("Entries"));
    // Set on opening rather than in OnInit, so a kept panel that opens again gets a new timer. A
    // close within the first second must end it before it writes.
    if (Data()) After(1, [this] { *Data() += "t"; });
  }
  void OnClose() override {
    if (Data()) *Data() += "c";
  }
};

REGISTER_SCREEN(TestPopup);

namespace {

TEST(Panels, ClosingEndsTimersReturnsElementsAndKeepsOrDestroysThePanel) {
  for (const bool destroyed : {true, false}) {
    TestStage test;
    std::string calls, sounds;
    Mixer::Current().started.Listen(Lifetime::Forever(), [&](std::string_view clip) { sounds += clip; });
    TestPopup* popup = PanelDock::OpenPanel<TestPopup>(&calls);
    popup->DestroyedOnClose = destroyed;
    const Node entry = popup->Self().Find("TestEntry");
    AudioManager::Instance().Init();

    test.Tap({370, 660});
    test.Run(2);
    // Two seconds have passed, yet there is no t: the close ended the one-second timer. The b
    // after the c shows that the handler ran to its end.
    EXPECT_EQ(calls, "icb");
    EXPECT_EQ(sounds, "Music_ClosePanel");
    EXPECT_EQ(PanelDock::GetPanel<TestPopup>() == nullptr, destroyed);

    calls.clear();
    // The same entry comes back in both rounds. A destroyed popup is built anew, but its OnOpen
    // takes the entry that the old one returned to the pool.
    EXPECT_EQ(PanelDock::OpenPanel<TestPopup>(&calls)->Self().Find("TestEntry"), entry);
    test.Run(2);
    Tools::CloseAllPanel();
    // Only a rebuilt panel runs OnInit again, hence the i. This time the popup stays open past one
    // second, so its timer fires before the close.
    EXPECT_EQ(calls, destroyed ? "itc" : "tc");
  }
}

TEST(Panels, AKeptPanelOpensAgainAsANewOneWouldUntilItHasStayedClosedForItsLife) {
  TestStage test;
  std::string calls;
  TestPopup* popup = PanelDock::OpenPanel<TestPopup>(&calls);
  popup->DestroyedOnClose = false;
  const Node kept = popup->Self();
  const ScrollView scroll = kept.Find("Scroll");
  scroll.SetOffset(300);
  ASSERT_EQ(scroll.Offset(), 300);

  // Each close starts the panel's life again: only the latest counts.
  const double shortOfItsLife = UIPanel::kKeptLife - 1;
  // Two rounds together keep the panel closed for longer than a single life would allow if the
  // count ran on from the first close. The scroll offset of 300 has to be back at 0 each time, as
  // in a new panel.
  for (int opening = 0; opening < 2; ++opening) {
    popup->CloseSelf();
    test.Run(shortOfItsLife);
    popup = PanelDock::OpenPanel<TestPopup>(&calls);
    EXPECT_EQ(popup->Self(), kept);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(scroll.Offset(), 0);
  }
  // One init and two closes. No t appears, because no time runs between an opening and the close
  // that follows it.
  EXPECT_EQ(calls, "icc");

  popup->CloseSelf();
  test.Run(shortOfItsLife);
  EXPECT_NE(PanelDock::GetPanel<TestPopup>(), nullptr);
  // One second was left of the life, so two more take it past the end. The handle turns false, and
  // the next opening has to build another node and adds a second i.
  test.Run(2);
  EXPECT_EQ(PanelDock::GetPanel<TestPopup>(), nullptr);
  EXPECT_FALSE(kept);
  EXPECT_NE(PanelDock::OpenPanel<TestPopup>(&calls)->Self(), kept);
  EXPECT_EQ(calls, "iccci");
}

TEST(Panels, APoolIgnoresCaseAndASecondReturn) {
  TestStage test;
  const Node layer = PanelDock::Root().PopUITrans;
  const Node first = FactoryManager::GetTemplateSync("TestEntry", {}, layer);
  first.SetScale(3);
  const Tween fade = first.FadeTo(0, 1);
  FactoryManager::Recycle(first);
  // Were the element pooled twice, two later takes would both hand out the same node. The third
  // take below, which must differ from the first, would catch that.
  FactoryManager::Recycle(first);
  EXPECT_FALSE(fade.Running());

  EXPECT_EQ(FactoryManager::GetTemplateSync("testentry", {5, 6}, layer), first);
  // The scale of 3 set before the return is gone: a taken element starts at the position asked for
  // and at scale 1.
  EXPECT_EQ(std::pair(first.Position(), first.Scale()), std::pair(Vec2{5, 6}, Vec2{1, 1}));
  EXPECT_NE(FactoryManager::GetTemplateSync("TESTENTRY", {}, layer), first);
  // The layer holds two children by now. Recycling from index 1 leaves the one at index 0, which
  // is the first element.
  FactoryManager::RecycleAllChild(layer, 1);
  EXPECT_THAT(layer.Children(), testing::ElementsAre(first));
}

TEST(Panels, APoolLetsGoOfElementsLongIdleButKeepsWhatWasFilledInAdvance) {
  TestStage test;
  const Node layer = PanelDock::Root().PopUITrans;
  // One element made in advance sets how many the pool keeps however long they lie idle; the other
  // two needed for three takes may go.
  FactoryManager::MakePoolSync("TestEntry", 1);
  std::vector<Node> taken;
  for (int i = 0; i < 3; ++i) taken.push_back(FactoryManager::GetTemplateSync("TestEntry", {}, layer));
  for (const Node& element : taken) FactoryManager::Recycle(element);

  // Taken back soon, an element is the one that was returned.
  test.Run(1);
  const Node again = FactoryManager::GetTemplateSync("TestEntry", {}, layer);
  // Elements 0, 1 and 2 were returned in that order, and the one returned first is handed out
  // first.
  EXPECT_EQ(again, taken[0]);
  FactoryManager::Recycle(again);

  test.Run(30);
  EXPECT_EQ(std::ranges::count_if(taken, [](const Node& element) { return bool(element); }), 1);
  const Node kept = FactoryManager::GetTemplateSync("TestEntry", {}, layer);
  // The survivor has to be handed out before a new element is made, so the node taken here is one
  // of the three.
  EXPECT_TRUE(std::ranges::find(taken, kept) != taken.end());
}

TEST(Panels, AnElementTakenOftenWaitsItsOwnLongerIdleLifeAndThenGoes) {
  TestStage test;
  const Node layer = PanelDock::Root().PopUITrans;
  const auto takeAndReturn = [&] {
    const Node element = FactoryManager::GetTemplateScriptSync<often::TestCard>(layer).Self();
    FactoryManager::Recycle(element);
    return element;
  };
  const Node first = takeAndReturn();
  const Node plain = FactoryManager::GetTemplateSync("TestEntry", {}, layer);
  FactoryManager::Recycle(plain);

  // Past the idle life of other elements, but within its own: the same element again.
  test.Run(FactoryManager::kUsualIdleLife + 2 * FactoryManager::kTrimPeriod);
  EXPECT_FALSE(plain);
  // This take and return also starts the element's idle time again, so the wait below has to cover
  // its whole longer life.
  EXPECT_EQ(takeAndReturn(), first);

  test.Run(FactoryManager::kFrequentIdleLife + 2 * FactoryManager::kTrimPeriod);
  EXPECT_FALSE(first);
}

TEST(Panels, ARecycledListFillsEveryRowThatAFlingBringsIntoView) {
  TestStage test;
  const ScrollView view = test.Add("TestList");
  auto& list = view.Bind<MoveScrollRect>();
  std::vector<int> numbers(101);
  std::iota(numbers.begin(), numbers.end(), 0);
  list.Init<TestEntry>(numbers);
  const auto numberAt = [&](Vec2 point) {
    // A point over no entry gives -1, which is how an empty slot is told from item 0.
    const auto* entry = test.stage.HitTest(point).Get<TestEntry>();
    return entry ? entry->number : -1;
  };
  EXPECT_EQ(numberAt({120, 150}), 1);

  test.Swipe({0, -190}, {0, 600}, 2);
  test.Run(5);
  EXPECT_EQ(view.Progress(), 1);
  // Rows are 100 high with two slots each, so 101 items make 51 rows. Twelve elements serve them
  // all, refilled as rows come into view.
  EXPECT_EQ(view.Content().ChildCount(), 12);
  // At the end the four rows in view start with items 94, 96, 98 and 100. The last row has a
  // single item, which leaves its right slot empty.
  EXPECT_EQ(numberAt({-120, 150}), 94);
  EXPECT_EQ(numberAt({-120, -150}), 100);
  EXPECT_EQ(numberAt({120, -150}), -1);

  list.RefreshData<TestEntry>(std::vector{7, 8, 9});
  // The shorter list shows from its top although the view stood at its end: item 9 is third, so it
  // takes the left slot of the second row.
  EXPECT_EQ(numberAt({-120, 50}), 9);
  list.RefreshData<TestEntry>(std::vector<int>());
  EXPECT_EQ(view.Content().ChildCount(), 0);
}

TEST(Panels, ARecycledListOfTwoKindsGivesEachSlotAnItemOfItsKindWhereverItScrolls) {
  TestStage test;
  const ScrollView view = test.Add("TestList");
  auto& list = view.Bind<MoveScrollRect>();
  std::vector<int> numbers(21);
  std::iota(numbers.begin(), numbers.end(), 0);
  const std::vector<std::string> words = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
  // Both runs share one numbering: items 0 to 20 are the numbers and 21 to 30 the words. A slot's
  // kind therefore follows from its index alone, and a row can hold one of each.
  list.Init({MoveScrollRect::Run<TestEntry>(numbers), MoveScrollRect::Run<TestCard>(words)});
  // What the slot under the point shows, or nothing.
  const auto shownAt = [&](Vec2 point) -> std::string {
    const Node hit = test.stage.HitTest(point);
    if (const auto* entry = hit.Get<TestEntry>()) return std::to_string(entry->number);
    if (const auto* card = hit.Get<TestCard>()) return card->word;
    return "";
  };
  const int made = view.Content().ChildCount();
  EXPECT_EQ(list.Count(), 31);
  EXPECT_EQ(shownAt({120, 150}), "1");

  // Down to the row where the numbers end and the words begin, then to the end, and back to the top.
  const auto scrollTo = [&](float progress) {
    view.SetProgress(progress);
    test.Run(Loop::kFixedStep);
  };
  // Ten rows of 100 down, the top row holds items 20 and 21: the last number and the first word.
  scrollTo(10 * 100 / view.Range());
  EXPECT_EQ(shownAt({-120, 150}), "20");
  EXPECT_EQ(shownAt({120, 150}), "a");
  EXPECT_EQ(shownAt({-120, 50}), "b");
  scrollTo(1);
  EXPECT_EQ(shownAt({-120, -150}), "j");
  EXPECT_EQ(shownAt({120, -150}), "");
  scrollTo(0);
  EXPECT_EQ(shownAt({-120, 150}), "0");
  EXPECT_EQ(shownAt({120, -150}), "7");
  // Slots changed kind on the way down and back, but the elements given up went away again, so the
  // count is as at the start.
  EXPECT_EQ(view.Content().ChildCount(), made);

  // The same length split otherwise changes the items of the slots that change kind, where they are.
  scrollTo(9 * 100 / view.Range());
  // Still 31 items, but index 20 turns from a number into a word. With row 9 on top it is the left
  // slot of the second row, where z must now stand.
  list.RefreshData({MoveScrollRect::Run<TestEntry>(std::vector(numbers.begin(), numbers.begin() + 20)),
                    MoveScrollRect::Run<TestCard>(std::vector<std::string>(11, "z"))});
  EXPECT_EQ(shownAt({120, 150}), "19");
  EXPECT_EQ(shownAt({-120, 50}), "z");
  EXPECT_EQ(view.Content().ChildCount(), made);
}

TEST(Panels, CardsTakenAgainGoBackToWhatTheyShowedAndStandInTheOrderOfTheItems) {
  TestStage test;
  const Node list = PanelDock::Root().PopUITrans;
  std::vector<TestCard*> cards;
  for (const char* word : {"b", "", "a", "d"}) {
    cards.push_back(&FactoryManager::GetTemplateScriptSync<TestCard>(list));
    cards.back()->word = word;
  }
  const auto word = [](const TestCard& card) { return card.word; };
  const auto same = [](const std::string& item) { return item; };

  // Cards that already show an item are matched first: a takes cards[2] and b takes cards[0]. The
  // items c and e find no card, so they get the unused ones in their old order, cards[1] and
  // cards[3].
  const std::vector<TestCard*> matched =
      Tools::Rematch(cards, std::vector<std::string>{"a", "c", "b", "e"}, word, same);
  EXPECT_THAT(matched, testing::ElementsAre(cards[2], cards[1], cards[0], cards[3]));
  // The children of the node are put in the order of the items too, not just the returned list.
  EXPECT_THAT(list.GetInChildren<TestCard>(), testing::ElementsAre(cards[2], cards[1], cards[0], cards[3]));
}

TEST(Panels, OnePageAndOneButtonOfAGroupIsCurrent) {
  TestStage test;
  IPanelBuildingsMark group;
  const Button tabs[] = {test.Add("TabButton"), test.Add("TabButton")};
  auto& first = test.Add("Card").Bind<IPanelBuildings>(&group, tabs[0]);
  auto& second = test.Add("Card").Bind<IPanelBuildings>(&group, tabs[1]);
  first.OpenPanel();
  tabs[1].Click();
  EXPECT_EQ(group.CurrentBuildings(), &second);
  // The current page's own button can't be pressed, while the button of the page that was left can
  // be again.
  EXPECT_TRUE(!first.Self().Shown() && tabs[0].Interactable() && second.Self().Shown() &&
              !tabs[1].Interactable());

  IButtonGroupMark choice;
  auto& member = test.Add("TextButton").Bind<IButtonGroup>();
  member.ButtonGroupMark = &choice;
  test.Tap({});
  EXPECT_EQ(choice.ButtonGroup(), &member);
}

TEST(Panels, ToastsShowOneAtATimeAndAPowerTipCountsToItsValue) {
  TestStage test;
  SetDisplayLanguage(Language::SimplifiedChinese);
  const Node tips = PanelDock::OpenPanel<TipPanel>(UILevel::Forward)->Self();
  const auto toasts = [&] {
    std::vector<std::string> texts;
    for (const Node& toast : tips.Find("Ept_Show").Children())
      texts.push_back(Label(toast.Find("Text_Tip")).GetText());
    return texts;
  };
  test.Run(1);
  GameToolsSystem::Tip(PropertyPropertyType::YuanBao);
  // Shown as it stands: neither the placeholder nor the angle brackets are taken for formatting.
  GameToolsSystem::Tip("{0}<b>", true);
  GameToolsSystem::PowerTip(880, -120);
  test.Run(0.52);
  EXPECT_THAT(toasts(), testing::ElementsAre(testing::HasSubstr("元宝")));
  test.Run(0.7);
  EXPECT_THAT(toasts(), testing::ElementsAre("{0}<b>"));
  // By now the count has reached its end, so the two labels read -120 and 880 exactly.
  EXPECT_EQ(Label(tips.Find("Text_ChangePower")).GetText() + Label(tips.Find("Text_NowPower")).GetText(),
            "-120880");
  test.Run(1);
  EXPECT_THAT(toasts(), testing::IsEmpty());
  EXPECT_FALSE(tips.Find("Ept_PowerTip").Shown());

  FactoryManager::GetTemplateScriptSync<Ept_DiscipleTip>(tips.Find("Ept_Show")).Init();
  EXPECT_THAT(toasts(), testing::ElementsAre("学徒 +1"));
  test.Run(2);

  // Five quick presses that each raise a stat leave one toast that tells all of it, not five in a row.
  GameToolsSystem::Tip("先", true);
  for (int press = 0; press < 5; ++press) {
    GameToolsSystem::AmountTip(ExcelTextType::WaiUp, true, 12);
    GameToolsSystem::AmountTip(ExcelTextType::WaiDown, false, 1);
  }
  test.Run(0.52);
  // Half a second after the presses the sum still takes more: 5 × 12 + 3 gives +63. Losses are
  // summed apart from gains, so the five presses also give -5.
  GameToolsSystem::AmountTip(ExcelTextType::WaiUp, true, 3);
  test.Run(0.3);
  EXPECT_THAT(toasts(), testing::ElementsAre("先", "外功 +63"));
  test.Run(0.55);
  EXPECT_THAT(toasts(), testing::Contains("外功 -5"));
  test.Run(2);
  EXPECT_THAT(toasts(), testing::IsEmpty());
}

TEST(Texts, ANumberPicksAVariantOrBecomesTheArgumentOfTheFirst) {
  const TestRun run;
  const UIText row{.SimplifiedChineses = {"{0}级", "满级{0}"}, .TraditionalChineses = {"{0}級", "滿級{0}"}};
  // The run starts in Traditional Chinese. Number 1 is a valid index, so it picks the second
  // variant and the given argument fills the placeholder.
  EXPECT_EQ(row.Format({"!"}, 1), "滿級!");
  SetDisplayLanguage(Language::SimplifiedChinese);
  EXPECT_EQ(row.Format({""}, 0), "级");
  // Two variants leave 7 out of range, so the first is used with 7 as its argument, and the one
  // given is dropped.
  EXPECT_EQ(row.Format({"!"}, 7), "7级");
}

TEST(Texts, ALetteredPictureShowsItsVariantInTheLanguageOfItsMaking) {
  TestStage test;
  const auto fileOf = [](const Node& node) { return Image(node).GetSprite()->file; };
  SetDisplayLanguage(Language::TraditionalChinese);
  const Node traditional = test.Add("Ept_PKSkipResult").Find("Img_MyWinOrLose");
  EXPECT_EQ(fileOf(traditional), "img_win.tn");

  SetDisplayLanguage(Language::SimplifiedChinese);
  // Switching the language leaves pictures already made as they were; the file changes only once
  // ChangeSprite is called.
  EXPECT_EQ(fileOf(traditional), "img_win.tn");
  MyImage(traditional).ChangeSprite(1);
  EXPECT_EQ(fileOf(traditional), "img_lose");
  // An index past the last variant throws before the picture is touched, so the old one stays.
  EXPECT_THROW(MyImage(traditional).ChangeSprite(2), std::out_of_range);
  EXPECT_EQ(fileOf(traditional), "img_lose");
}

TEST(Texts, ToolsLayOutTimesAndColumns) {
  const TestRun run;
  // Times drop what they don't show instead of rounding: 59.9 gives 59 seconds, and 125 without
  // seconds gives 2 minutes. From 3600 on, hours and minutes replace minutes and seconds. In
  // vertical text a comma starts a new column, columns run from right to left, and a short one is
  // filled up with a full-width space.
  const std::pair<std::string, std::string> cases[] = {
      {Tools::TimeStr(59.9, true), "59秒"},
      {Tools::TimeStr(3599, true), "59分59秒"},
      {Tools::TimeStr(3600, true), "1時0分"},
      {Tools::TimeStr(125, false), "0時2分"},
      {Tools::GetVerticalString("松风馆"), "松\n风\n馆"},
      {Tools::GetVerticalString("ab,cd"), "c a\nd b\n"},
      {Tools::GetVerticalString("ab,c"), "c a\n　 b\n"},
      {Tools::GetStringTitle("Lv12"), "Lv"},
      {Tools::TextAdjust("a|{0}", "|", {"b"}), "a\nb"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
  EXPECT_EQ(Tools::TimeTransferLong("1799056800.9"), 1799056800);
}

TEST(CanvasFit, AreasGrowAlongTheAxisThatTheScreenHasToSpare) {
  // A screen of 1080 by 2400 fits 750 wide, so its height becomes 2400 × 750 / 1080 = 1666.67. One
  // of 1500 by 2001 fits 1334 high, so its width becomes 1000. The expected x is 75 more than the
  // fitted width in all three cases.
  const std::pair<Vec2, Vec2> cases[] = {
      {{750, 1334}, {825, 1334}}, {{1080, 2400}, {825, 1666.67f}}, {{1500, 2001}, {1075, 1334}}};
  for (const auto& [screen, position] : cases)
    EXPECT_LT(Distance(CanvasFit(screen).AreaPosition(1, 1), position), 0.1);
}

}  // namespace
}  // namespace wuguan
