/*
 * Builds the game in this process, feeds it touches through the current Stage and moves it on in
 * fixed steps of simulated time. Start replaces the running game with a new one on the same data
 * folder, which is how Away and UseLanguage restart it. Find turns a path into a Node, Reach turns
 * that Node into a window pixel, and Drag puts a touch there and steps the game until it is
 * lifted. The log sink only collects faults; CheckFaults, at the end of each step, raises them.
 */
#include "playtest/Playtest.h"

#include "app/Options.h"
#include "engine/system/Platform.h"
#include "engine/system/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frame/shell/GameManager.h"
#include "online/connection/SocketSystem.h"
#include "persistence/SaveSystem.h"

namespace wuguan {
namespace {

constexpr double kStep = 0.02;
constexpr double kLongestWait = 600;
constexpr double kLoginSeconds = 20;
// At 0.02 seconds a step, 50 steps let network events in once per simulated second.
constexpr int kStepsBetweenEvents = 50;

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> pattern, Args&&... args) {
  throw std::runtime_error(fmt::format(pattern, std::forward<Args>(args)...));
}

const SocketSystem& Connection() { return *GameManager::Instance().GetSocketSystem(); }

// Depth first, parents ahead of their children. A hidden node ends its branch, so nothing below it
// is listed even if its own flag says shown.
void Collect(const Node& node, std::vector<Node>& shown) {
  if (!node.Shown()) return;
  shown.push_back(node);
  for (const Node& child : node.Children()) Collect(child, shown);
}

// Climbs from `inner` until it meets `outer` or runs out of parents. A node counts as enclosing
// itself.
bool Encloses(const Node& outer, Node inner) {
  while (inner && inner != outer) inner = inner.Parent();
  return static_cast<bool>(inner);
}

}  // namespace

Playtest::Playtest(Setup setup) : setup_(std::move(setup)) {
  if (setup_.dataFolder.empty()) setup_.dataFolder = scratch_.Path();
  if (!setup_.settings) {
    setup_.settings = Settings::Load(ShippedSettings());
    // Scripts and tests reach the developer panel, which players do not see.
    setup_.settings->Set("developer_panel", "on");
  }
  previousSink_ = Log::SetSink([this](const Log::Line& line) {
    if (line.level == Log::Level::Fault) faults_.push_back(line.text);
    if (line.level == Log::Level::Error) std::fprintf(stderr, "log: %s\n", line.text.c_str());
  });
  try {
    Start();
    if (!setup_.tutorial) SkipTutorial();
  } catch (...) {
    // A constructor that throws gets no destructor call, so the sink, which holds `this`, has to
    // be taken out here as well.
    Log::SetSink(std::move(previousSink_));
    throw;
  }
}

Playtest::~Playtest() {
  // The game ends while the sink is still set, so what it logs on the way out lands in members
  // that still exist.
  game_.reset();
  Log::SetSink(std::move(previousSink_));
}

void Playtest::Enter() {
  while (Find("OpeningAnimationPanel")) Tap("OpeningAnimationPanel/Btn_Click");
  const auto loggedIn = [] { return Connection().SocketState() == SocketState::LoginIn; };
  if (!Platform::ProcessEventsUntil(loggedIn, kLoginSeconds)) Fail("the login did not succeed");
  Tap("LoadPanel/Btn_MainScene");
  Until("HallScene");
}

void Playtest::SkipTutorial() {
  // Not through SaveSystem, whose first use would run the daily resets ahead of the game.
  const SaveSystemOthers others;
  OthersSave save = others.LoadOthers();
  save.FinishGuide = true;
  others.SaveOthers(save);
}

void Playtest::UseLanguage(Language language) {
  const SaveSystemOthers others;
  OthersSave save = others.LoadOthers();
  save.Language = language;
  others.SaveOthers(save);
  Start();
}

void Playtest::Away(double seconds) {
  // Read from the running game before Start discards it, and kept in setup_ because Start takes
  // the clock from there.
  setup_.now = Runtime::Current().Clock().Utc() + seconds;
  // A restart gets its own seed, yet the same script still repeats exactly: seed 1 at first, 2
  // after one Away, 3 after two.
  ++setup_.seed;
  Start();
}

void Playtest::Hold(std::string_view path, double seconds) {
  const Node target = Require(path);
  const auto pixel = Reach(target);
  if (!pixel) {
    const Node cover = Stage::Current().HitTest(target.WorldRect().Centre());
    Fail("{} is out of reach; a touch there meets \"{}/{}\"", path, cover.Parent().Name(), cover.Name());
  }
  Drag(*pixel, *pixel, seconds);
}

void Playtest::Drag(Vec2 from, Vec2 to, double seconds) {
  Stage& stage = Stage::Current();
  stage.InjectTouch(Touch::Phase::Down, from);
  // A tap of 0 seconds still gets one step between down and up, so the game sees the finger on the
  // screen. A drag of 0.1 seconds gets 5.
  const long steps = std::max(1L, std::lround(seconds / kStep));
  for (long step = 1; step <= steps; ++step) {
    // The fraction ends at exactly 1, so the last move lands on `to`. A touch that stays in place
    // sends no moves.
    if (from != to) stage.InjectTouch(Touch::Phase::Move, Lerp(from, to, static_cast<float>(step) / steps));
    Step();
  }
  stage.InjectTouch(Touch::Phase::Up, to);
  Step();
}

void Playtest::Type(std::string_view text) {
  if (!Stage::Current().InjectText(text)) Fail("no text field is being edited");
}

void Playtest::Wait(double seconds) {
  // Rounded to whole steps: 0.1 seconds runs 5, and less than 0.01 runs none.
  for (long steps = std::lround(seconds / kStep); steps > 0; --steps) Step();
}

void Playtest::Until(std::string_view path) {
  constexpr double kBetweenLooks = 0.1;
  // Looks before it waits, so a path that is already shown costs no simulated time.
  for (double waited = 0; !Find(path); waited += kBetweenLooks) {
    if (waited >= kLongestWait) Fail("{} did not appear", path);
    Wait(kBetweenLooks);
  }
}

// Narrows the matches segment by segment. For "A/B:2" it gathers the shown nodes named A, then
// those named B below any of them, and keeps the second B. The number counts across all the A
// nodes together, not within one.
Node Playtest::Find(std::string_view path) const {
  std::vector<Node> matches{Stage::Current().Root()};
  for (const std::string_view segment : SplitText(path, "/")) {
    const auto words = SplitText(segment, ":");
    std::vector<Node> below;
    for (const Node& above : matches) {
      for (const Node& node : ShownBelow(above)) {
        // When one match lies inside another, both lead to the same descendants, so duplicates are
        // dropped or ":N" would count them twice.
        if (node.Name() == words[0] && node != above && std::ranges::find(below, node) == below.end()) {
          below.push_back(node);
        }
      }
    }
    if (words.size() > 1) {
      // Places start at 1. Zero, a word that is no number and a place past the last match all give
      // an empty Node.
      const std::size_t nth = ParseNumber<std::size_t>(words[1]).value_or(0);
      if (nth == 0 || nth > below.size()) return {};
      below = {below[nth - 1]};
    }
    matches = std::move(below);
  }
  return matches.empty() ? Node() : matches.front();
}

Node Playtest::Require(std::string_view path) const {
  Node node = Find(path);
  if (!node) Fail("{} is not shown", path);
  return node;
}

std::string Playtest::TextOf(std::string_view path) const {
  std::vector<std::string> texts;
  for (const Node& node : ShownBelow(Require(path))) {
    if (node.Is(Label::kItemClass)) texts.push_back(Label(node).GetText());
    if (node.Is(TextField::kItemClass)) texts.push_back(TextField(node).GetText());
  }
  std::erase(texts, "");
  return fmt::format("{}", fmt::join(texts, " "));
}

void Playtest::Expect(std::string_view path, std::string_view text) const {
  const std::string shown = TextOf(path);
  // An empty `text` is found in any string, so Expect with a path alone only checks, through
  // TextOf, that the object is shown.
  if (shown.find(text) == std::string::npos) Fail("{} reads \"{}\", without \"{}\"", path, shown, text);
}

void Playtest::Absent(std::string_view path) const {
  if (Find(path)) Fail("{} is shown", path);
}

std::optional<Vec2> Playtest::Reach(const Node& node) const {
  const Stage& stage = Stage::Current();
  // Positions may be stale after a change, so the layout is brought up to date before the centre
  // is measured.
  stage.LayOut();
  const Vec2 centre = node.WorldRect().Centre();
  const Node hit = stage.HitTest(centre);
  // The touch counts when it lands on the node or inside it, or on a button that the node is part
  // of, such as the caption of a button.
  const bool reached = hit && (Encloses(node, hit) || (Encloses(hit, node) && hit.Is(Button::kItemClass)));
  if (!reached || !stage.Root().WorldRect().Contains(centre)) return std::nullopt;
  return stage.ToPixels(centre);
}

std::vector<Node> Playtest::ShownBelow(const Node& root) {
  std::vector<Node> shown;
  Collect(root, shown);
  return shown;
}

void Playtest::CheckFaults() {
  // The list is emptied before raising, so a caller that catches the failure does not meet the
  // same faults again.
  if (!faults_.empty()) Fail("{}", fmt::join(std::exchange(faults_, {}), "\n"));
}

bool Playtest::Logged(std::string_view text) const {
  return std::ranges::any_of(Log::Recent(),
                             [text](const Log::Line& line) { return line.text.find(text) != text.npos; });
}

void Playtest::Start() {
  // The old game is gone before the new one opens the same data folder, so two never run at once.
  game_.reset();
  game_.emplace(Environment{.settings = *setup_.settings,
                            .dataFolder = setup_.dataFolder,
                            .bundleFolder = ShippedBundles(),
                            .clock = DeviceClock::Simulated(setup_.now),
                            .seed = setup_.seed},
                setup_.size, false);
  // The game's own server always answers; waiting for it here makes every run of a seed the same.
  if (setup_.settings->Get("server_url").empty()) {
    // Running out of time passes quietly here; Enter raises if the login has not succeeded by
    // then.
    Platform::ProcessEventsUntil([] { return !Connection().Connecting(); }, kLoginSeconds);
  }
}

void Playtest::Step() {
  Loop::Current().Step(kStep);
  if (++steps_ % kStepsBetweenEvents == 0) LetNetworkSettle();
  CheckFaults();
}

// A reply sets the game clock, so no simulated time may pass while one is on its way.
void Playtest::LetNetworkSettle() {
  Platform::ProcessEvents();
  if (!Connection().AwaitingReply()) return;
  Platform::ProcessEventsUntil([] { return !Connection().AwaitingReply(); }, kLoginSeconds);
}

}  // namespace wuguan
