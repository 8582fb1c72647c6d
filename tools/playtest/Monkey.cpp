#include "engine/ui/Button.h"
#include "frame/shell/GameManager.h"
#include "playtest/Script.h"

namespace wuguan {
namespace {

// Out of a thousand touches.
constexpr int kRestarts = 3, kLongWaits = 20, kSwipes = 80, kStrayTouches = 50;

bool OpensDeveloperPanel(const Node& button) { return button.Name() == "Btn_Test"; }

class Monkey {
 public:
  explicit Monkey(Playtest& play) : play_(play), chance_(Runtime::Current().Chance().Next()) {}

  void Act() {
    if (!GameManager::Instance().HallReady()) play_.Enter();
    int roll = Below(1000);
    if ((roll -= kRestarts) < 0) return play_.Away(Below(2) ? Below(600) : Below(2 * 86400));
    if ((roll -= kLongWaits) < 0) play_.Wait(Below(40));
    const Vec2 anywhere = AnyPixel();
    if ((roll -= kSwipes) < 0) {
      play_.Drag(anywhere, AnyPixel(), 0.1 + Below(4) * 0.1);
    } else {
      play_.TouchAt(roll < kStrayTouches ? anywhere : AnyButton().value_or(anywhere));
    }
    constexpr const char* kNames[] = {"松", "", "a,b{0}<b>\"😀", "一二三四五六七八九十一二三四五六七八九十"};
    Stage::Current().InjectText(kNames[Below(std::size(kNames))]);
    play_.Wait(Below(3) * Below(20) * 0.02);
  }

 private:
  int Below(std::size_t limit) { return static_cast<int>(chance_.Next() % limit); }

  Vec2 AnyPixel() {
    const Vec2 size = Stage::Current().WindowSize();
    return {size.x * Below(1000) / 1000, size.y * Below(1000) / 1000};
  }

  std::optional<Vec2> AnyButton() {
    std::vector<Node> buttons = Playtest::ShownBelow(Stage::Current().Root());
    std::erase_if(buttons,
                  [](const Node& node) { return !node.Is(Button::kItemClass) || OpensDeveloperPanel(node); });
    while (!buttons.empty()) {
      std::swap(buttons[Below(buttons.size())], buttons.back());
      if (const auto pixel = play_.Reach(buttons.back())) return pixel;
      buttons.pop_back();
    }
    return std::nullopt;
  }

  Playtest& play_;
  Random chance_;
};

}  // namespace

void RunMonkey(Playtest& play, int touches) {
  Monkey monkey(play);
  for (int touch = 0; touch < touches; ++touch) monkey.Act();
}

}  // namespace wuguan
