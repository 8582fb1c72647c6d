#include "playtest/Hands.h"

#include <algorithm>

#include "engine/ui/Label.h"

namespace wuguan {
namespace {

constexpr double kSecondsATap = 0.5;
constexpr int kMostSwipes = 25;
constexpr int kMostClosings = 60;
// The order matters where one screen has several.
constexpr std::string_view kWaysOut[] = {"Btn_Skip",   "Btn_Next", "Btn_Take", "Btn_Close",
                                         "Btn_Return", "Btn_Back", "Btn_Leave"};

Vec2 OnScreen(float across, float down) {
  const Vec2 size = Stage::Current().WindowSize();
  return {size.x * across, size.y * down};
}

}  // namespace

bool Hands::Tap(const Node& node) {
  const auto pixel = node && node.Shown() ? play_.Reach(node) : std::nullopt;
  if (!pixel) return false;
  play_.TouchAt(*pixel);
  play_.Wait(kSecondsATap);
  return true;
}

bool Hands::TapInTurn(std::initializer_list<std::string_view> paths) {
  return std::ranges::all_of(paths, [this](std::string_view path) { return Tap(path); });
}

bool Hands::ScrollTo(const std::string& path) { return Swipe(path, OnScreen(0.5f, 0.8f)); }

bool Hands::ScrollTo(const std::string& path, std::string_view list) {
  const auto centre = play_.Reach(play_.Find(list));
  return centre && Swipe(path, *centre);
}

bool Hands::Swipe(const std::string& path, Vec2 from) {
  const Vec2 step = OnScreen(0, 0.8f) - OnScreen(0, 0.6f);
  for (int swipe = 0; swipe < kMostSwipes; ++swipe) {
    const Node node = play_.Find(path);
    if (node && play_.Reach(node)) return true;
    // Onwards, unless it is there already above the view: a list may open further down.
    const bool above = node && Stage::Current().ToPixels(node.WorldRect().Centre()).y < from.y;
    play_.Drag(from, above ? from + step : from - step, kSecondsATap);
  }
  return false;
}

bool Hands::TapCard(std::string_view list, std::string_view card, std::string_view text) {
  const auto reads = [text](const Node& node) {
    return std::ranges::any_of(Playtest::ShownBelow(node), [text](const Node& below) {
      return below.Is(Label::kItemClass) && Label(below).GetText() == text;
    });
  };
  const auto centre = play_.Reach(play_.Find(list));
  if (!centre) return false;
  const Vec2 to = *centre - (OnScreen(0, 0.8f) - OnScreen(0, 0.6f));
  for (int swipe = 0; swipe < kMostSwipes; ++swipe) {
    // A long list lays out only the cards in sight, so a card is known by what it reads.
    for (const Node& node : Playtest::ShownBelow(play_.Find(list))) {
      if (node.Name() == card && reads(node) && play_.Reach(node)) return Tap(node);
    }
    play_.Drag(*centre, to, kSecondsATap);
  }
  return false;
}

void Hands::TapEvery(std::string_view name) {
  std::vector<Node> nodes = Playtest::ShownBelow(Stage::Current().Root());
  std::erase_if(nodes, [name](const Node& node) { return node.Name() != name; });
  for (const Node& node : nodes) Tap(node);
}

void Hands::BackToHall() {
  for (int closed = 0; closed < kMostClosings && CloseOne(); ++closed) play_.CheckFaults();
}

bool Hands::CloseOne() {
  const std::vector<Node> shown = Playtest::ShownBelow(play_.Require("UIRoot"));
  for (const std::string_view name : kWaysOut) {
    for (const Node& node : shown) {
      if (node.Name() == name && Tap(node)) return true;
    }
  }
  if (play_.Find("PKPanel")) {
    // The arena closes by itself, a little after the verdict.
    play_.Wait(kSecondsATap);
    return true;
  }
  if (!play_.Find("MenuPanel")) return false;
  // The build menu closes at a touch above it.
  play_.TouchAt(OnScreen(0.5f, 0.02f));
  play_.Wait(kSecondsATap);
  return true;
}

}  // namespace wuguan
