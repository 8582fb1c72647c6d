#include <gmock/gmock.h>

#include "engine/scene/NodeState.h"
#include "engine/scene/SceneLoad.h"
#include "engine/scene/StageWindow.h"
#include "engine/ui/ConsoleOverlay.h"
#include "frame/ui/UIElement.h"
#include "support/TestStage.h"

namespace wuguan {
namespace {

MATCHER_P2(IsAt, x, y, "") { return Distance(arg, {static_cast<float>(x), static_cast<float>(y)}) < 0.01f; }

struct Recorder : Component {
  Recorder(Node node, std::string& calls) : Component(std::move(node)), calls(calls) {}
  ~Recorder() override { calls += "~"; }
  void Awake() override { calls += "A"; }
  void Start() override { calls += "S"; }
  void OnEnable() override { calls += "+"; }
  void OnDisable() override { calls += "-"; }
  void FixedUpdate() override { calls += "f"; }
  void Update() override { calls += "u"; }
  void OnPause(bool) override { calls += "p"; }

  std::string& calls;
};

TEST(Stage, AComponentRunsWhileItsBranchIsActiveAndIsFreedAtTheEndOfTheFrame) {
  TestStage test;
  std::string calls;
  const Node parent = test.Add("Card");
  const Node child = test.Add("Card", parent);
  child.Bind<Recorder>(calls);
  test.Run(0.02);
  parent.SetDrawn(false);
  test.Run(0.02);
  Loop::Current().SetPaused(true);
  parent.SetActive(false);
  test.Run(0.02);
  parent.SetActive(true);
  parent.Destroy();
  EXPECT_FALSE(child);
  EXPECT_EQ(calls, "A+Sfufup-+-");
  test.Run(0.02);
  EXPECT_TRUE(calls.ends_with("-~"));
  child.SetPosition({1, 1});
  EXPECT_THAT(child.Position(), IsAt(0, 0));
}

TEST(Stage, PositionsRunUpwardsFromPivotsAtAnyWindowSize) {
  TestStage test({1080, 2400});
  const Node parent = test.Add("Card");
  parent.SetPosition({100, 200});
  parent.SetScale({-2, 2});
  const Node child = test.Add("Card", parent);
  child.SetPivot(Pivot::Bottom);
  child.SetPosition({10, 20});
  child.SetSize({50, 40});
  EXPECT_THAT(child.WorldPosition(), IsAt(80, 240));
  EXPECT_THAT(child.WorldRect().max, IsAt(130, 320));
  EXPECT_THAT(test.stage.ToPixels({375, 100}), IsAt(1080, 1056));

  child.SetParentKeepingWorldPosition(parent.Parent());
  EXPECT_THAT(child.Position(), IsAt(80, 240));
  child.SetAsFirstSibling();
  EXPECT_EQ(parent.SiblingIndex(), 1);
}

TEST(Stage, APinnedNodeKeepsItsPlaceInEachNewParentWhicheverOfThemChangesSize) {
  TestStage test;
  const Node first = test.Add("Card"), second = test.Add("Card");
  const Node child = test.Add("Card", first);
  child.SetPivot(Pivot::Bottom);
  child.SetPosition({10, 20});
  for (const Node& parent : {second, first, second}) {
    child.SetParent(parent);
    EXPECT_THAT(child.WorldPosition() - parent.ToWorld({10, 20}), IsAt(0, 0));
    // Sizes that change behind the engine's back, as bindings change them.
    child.Item()->setSize(child.Item()->size() + QSizeF(30, 10));
    parent.Item()->setSize(parent.Item()->size() + QSizeF(40, 60));
    EXPECT_THAT(child.WorldPosition() - parent.ToWorld({10, 20}), IsAt(0, 0));
    EXPECT_THAT(child.Position(), IsAt(10, 20));
  }
}

TEST(Stage, AMoveReachesQtOnceWhateverLooksAtItAndEveryoneSeesTheLatestPlace) {
  TestStage test;
  const Node card = test.Add("TestAnchored");
  const Node mover = card.Find("Mover"), follower = card.Find("Follower"), still = card.Find("Still");
  test.stage.Present();
  int moves = 0;
  QObject::connect(mover.Item(), &QQuickItem::xChanged, [&moves] { ++moves; });
  for (int step = 1; step <= 10; ++step) mover.SetPosition({step * 5.f, step * 2.f});
  // A look at an item that nothing of the mover's holds on to waits no more than the moves do.
  EXPECT_THAT(still.Position(), IsAt(-95, 65));
  EXPECT_EQ(moves, 0);
  EXPECT_THAT(mover.Position(), IsAt(50, 20));
  // The follower's left and top edges are the mover's right and top ones, and its pivot is its centre.
  EXPECT_THAT(follower.Position(), IsAt(65, 25));
  EXPECT_EQ(moves, 1);

  // Mapping, hit tests and drawing see where it went.
  mover.SetPosition({-100, 0});
  EXPECT_THAT(mover.WorldPosition(), IsAt(-100, 0));
  mover.SetPosition({-80, 0});
  test.stage.HitTest({});
  EXPECT_THAT(mover.WorldPosition(), IsAt(-80, 0));
  mover.SetPosition({-60, 0});
  test.stage.Present();
  EXPECT_EQ(mover.Item()->x(), 150 - 60 - 10);
  EXPECT_EQ(moves, 4);

  // A new pivot keeps the node where it was last put: its top left corner is 10 from its centre.
  mover.SetPosition({30, 30});
  mover.SetPivot(Pivot::TopLeft);
  EXPECT_THAT(mover.Position(), IsAt(20, 40));

  // A hall that is never drawn keeps a moving node on its lists once, however often it is looked at.
  const std::size_t listed = NodeState::Listed();
  for (int step = 0; step < 1000; ++step) {
    mover.SetPosition({step % 50 * 1.f, 0});
    mover.WorldPosition();
  }
  EXPECT_LE(NodeState::Listed(), listed + 1);
}

TEST(Stage, MemoryIsGivenBackOnceThePlayerHasLeftTheGameAlone) {
  TestStage test;
  test.Add("TextButton");
  const int before = test.stage.MemoryReleases();
  test.stage.ReleaseUnusedMemory();
  // A player who keeps touching holds the release back, however long that lasts.
  for (int touch = 0; touch < 5; ++touch) {
    test.Tap({});
    test.Run(Stage::kQuietBeforeRelease / 2);
  }
  EXPECT_EQ(test.stage.MemoryReleases(), before);
  test.Run(Stage::kQuietBeforeRelease + 0.1);
  EXPECT_EQ(test.stage.MemoryReleases(), before + 1);
  // Nothing more until it is asked for again.
  test.Run(Stage::kQuietBeforeRelease * 2);
  EXPECT_EQ(test.stage.MemoryReleases(), before + 1);
}

TEST(Stage, AReleaseLetsGoOfTheTemplatesOfWhichNoCopyIsLeftUntilOneIsMadeAgain) {
  TestStage test;
  test.Add("TextButton");
  test.Add("TestCard").Destroy();
  test.Run(Loop::kFixedStep);
  const TemplateLibrary& templates = StageWindow::Of(*test.stage.Root().Item()).templates;
  ASSERT_TRUE(templates.Compiled("TestCard"));

  test.stage.ReleaseUnusedMemory();
  test.Run(Stage::kQuietBeforeRelease + 0.1);
  EXPECT_TRUE(templates.Compiled("TextButton"));
  EXPECT_FALSE(templates.Compiled("TestCard"));
  EXPECT_TRUE(test.Add("TestCard").Find("Img_Face"));
  EXPECT_TRUE(templates.Compiled("TestCard"));
}

// A stage with something on it that has just given its memory back once: the count of releases so far.
int AfterAFirstRelease(TestStage& test) {
  test.Add("TextButton");
  test.stage.ReleaseUnusedMemory();
  test.Run(Stage::kQuietBeforeRelease + 0.1);
  return test.stage.MemoryReleases();
}

TEST(Stage, LeftoversOfARunningGameWaitForTheNextReleaseOrAMinute) {
  TestStage test;
  const int released = AfterAFirstRelease(test);

  // Pools letting go of elements every few seconds do not bring a release each time.
  double waited = 0;
  for (; waited < Stage::kLeastBetweenLeftoverReleases - Stage::kQuietBeforeRelease * 2;
       waited += Stage::kQuietBeforeRelease * 2) {
    test.stage.ReleaseLeftovers();
    test.Run(Stage::kQuietBeforeRelease * 2);
  }
  EXPECT_EQ(test.stage.MemoryReleases(), released);
  test.Run(Stage::kQuietBeforeRelease * 2);
  EXPECT_EQ(test.stage.MemoryReleases(), released + 1);

  // A scene that goes, or the like, is given back as soon as the player leaves the game alone.
  test.stage.ReleaseLeftovers();
  test.stage.ReleaseUnusedMemory();
  test.Run(Stage::kQuietBeforeRelease + 0.1);
  EXPECT_EQ(test.stage.MemoryReleases(), released + 2);
}

TEST(Stage, AClosedScreenAndThePoolsItFilledAreGivenBackSoonAfter) {
  TestStage test;
  const int released = AfterAFirstRelease(test);

  test.stage.ScreenClosed();
  EXPECT_TRUE(test.stage.ReleaseDue());
  test.Run(Stage::kQuietBeforeRelease + 0.1);
  EXPECT_EQ(test.stage.MemoryReleases(), released + 1);
  EXPECT_FALSE(test.stage.ReleaseDue());
  // The pools let go of the screen's elements a few seconds later, and those go back too.
  test.Run(3);
  test.stage.ReleaseLeftovers();
  EXPECT_TRUE(test.stage.ReleaseDue());
  test.Run(Stage::kQuietBeforeRelease + 0.1);
  EXPECT_EQ(test.stage.MemoryReleases(), released + 2);
  // Later leftovers wait for the minute as before.
  test.stage.ReleaseLeftovers();
  EXPECT_FALSE(test.stage.ReleaseDue());
  test.Run(Stage::kQuietBeforeRelease * 2);
  EXPECT_EQ(test.stage.MemoryReleases(), released + 2);
}

TEST(Stage, OnlyTheTopmostElementTakesATouchAndAHoldIsNoClick) {
  TestStage test;
  std::string calls;
  const Button lower = test.Add("TextButton");
  const Button upper = test.Add("TextButton");
  lower.OnClick([&] { calls += "l"; });
  upper.OnClick([&] { calls += "u"; });
  upper.OnHold(0.5f, 0.2f, [&] { calls += "h"; });
  test.stage.OnTouch(Lifetime::Forever(), [&](const Touch& touch) {
    if (touch.phase == Touch::Phase::Down && !touch.overInterface) calls += "w";
  });

  test.Tap({});
  test.Swipe({}, {}, 40);
  test.Swipe({}, {0, 300});
  upper.SetInteractable(false);
  test.Tap({});
  upper.SetActive(false);
  test.Tap({});
  test.Tap({0, 300});
  EXPECT_EQ(calls, "uhhlw");
}

TEST(Stage, AFieldTakesChineseUpToItsLimitAndReportsWhenTheTouchGoesElsewhere) {
  TestStage test;
  const TextField field = test.Add("InputField");
  std::string ended;
  field.SetCharacterLimit(4);
  field.OnEndEdit([&](const std::string& text) { ended = text; });
  EXPECT_FALSE(test.stage.InjectText("早"));
  test.Tap({});
  EXPECT_TRUE(test.stage.InjectText("松风武馆分号"));
  test.Tap({0, 300});
  EXPECT_EQ(ended, "松风武馆");
}

TEST(Stage, ALoadedSceneWaitsUntilItMayReplaceTheActiveOne) {
  TestStage test;
  const Node first = test.stage.Instantiate("LoadScene", test.stage.Root());
  test.stage.ActivateScene(first);
  const Node kept = first.Find("Canvas");
  test.stage.KeepAcrossScenes(kept);

  SceneLoad load("HallScene");
  test.Run(1);
  EXPECT_EQ(load.Progress(), SceneLoad::kReady);
  EXPECT_EQ(test.stage.ActiveScene(), first);
  load.AllowActivation();
  EXPECT_EQ(test.stage.ActiveScene().Name(), "HallScene");
  EXPECT_FALSE(first);
  EXPECT_TRUE(kept.Shown());
}

TEST(Stage, MissingThingsAndOverflowingTextsAreNoticed) {
  TestStage test;
  const Node button = test.Add("TextButton");
  button.Find("Btn_Absent");
  Image(button.Find("Img_Face")).SetSprite("no_such_sprite");
  [[maybe_unused]] const Slider wrongKind = button;
  EXPECT_EQ(test.log.TakeFaults().size(), 3u);
  EXPECT_THROW(test.Add("NoSuchTemplate"), std::runtime_error);

  const Label label = button.Find("Text_Label");
  label.SetText("购置");
  EXPECT_FALSE(label.Overflows());
  label.SetText("这一行字无论如何也放不进一个按钮里");
  EXPECT_TRUE(label.Overflows());

  ConsoleOverlay::Show();
  EXPECT_THAT(Label(test.stage.Root().Find("Text_Log")).GetText(), testing::HasSubstr("no_such_sprite"));
}

}  // namespace
}  // namespace wuguan
