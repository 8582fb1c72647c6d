#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "frame/data/DataManager.h"
#include "frame/kit/DataEncryptManager.h"
#include "frame/shell/GameManager.h"
#include "persistence/records/SaveSystemOthers.h"
#include "playtest/Hands.h"
#include "playtest/Script.h"

namespace wuguan {
namespace {

// Out of a thousand touches.
constexpr int kRestarts = 3, kLongWaits = 20, kSwipes = 80, kStrayTouches = 50;
// Every so many touches the monkey looks for negative counts and for a way back to the hall.
constexpr int kTouchesBetweenLooks = 250;
constexpr int kTriesToLeave = 20;

// The title screen and the hall have one; the disciples' reveal has a button of the same name that is play.
bool OpensDeveloperPanel(const Node& button) {
  if (button.Name() != "Btn_Test") return false;
  for (Node above = button.Parent(); above; above = above.Parent()) {
    if (above.Name() == "LoadPanel" || above.Name() == "UIMainPanel") return true;
  }
  return false;
}

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> pattern, Args&&... args) {
  throw std::runtime_error(fmt::format(pattern, std::forward<Args>(args)...));
}

// What is owned, and what is left of today's allowances, is never below zero.
void CheckCounts() {
  for (const auto& [id, count] : DataManager().GetPropertiesData()) {
    const int owned = DataEncryptManager::StringToIntDecoder(count);
    if (owned < 0) Fail("the player owns {} of item {}", owned, DataEncryptManager::StringDecoder(id));
  }
  const OthersSave others = SaveSystemOthers().LoadOthers();
  for (int token = 0; token <= static_cast<int>(LimitedToken::DailyChallenge); ++token) {
    for (int way = static_cast<int>(BuyWay::Money); way <= static_cast<int>(BuyWay::Free); ++way) {
      if (const int left = others.BuysLeft(LimitedToken(token), BuyWay(way)); left < 0) {
        Fail("{} buys of token {} are left by way {}", left, token, way);
      }
    }
  }
  const std::pair<const char*, int> heads[] = {{"NormalGuestNum", others.NormalGuestNum},
                                               {"AttractGuest", others.AttractGuest},
                                               {"FarmlandSeeAdRemindTime", others.FarmlandSeeAdRemindTime},
                                               {"LinePeople", others.LinePeople},
                                               {"ExercisePeople", others.ExercisePeople}};
  for (const auto& [name, count] : heads) {
    if (count < 0) Fail("{} is {}", name, count);
  }
}

std::string NamedAbove(Node node) {
  while (node && node.Name().empty()) node = node.Parent();
  return node ? node.Name() : "";
}

// The buttons that are shown, each with the nearest named object above it, and what covers it.
std::string ShownButtons(const Playtest& play) {
  std::vector<std::string> names;
  for (const Node& node : Playtest::ShownBelow(Stage::Current().Root().Find("UIRoot"))) {
    if (!node.Is(Button::kItemClass)) continue;
    std::string name = fmt::format("{}/{}", NamedAbove(node.Parent()), node.Name());
    if (!play.Reach(node)) {
      const Node cover = Stage::Current().HitTest(node.WorldRect().Centre());
      name += fmt::format(" (under {}/{})", NamedAbove(cover.Parent()), cover.Name());
    }
    names.push_back(std::move(name));
  }
  return fmt::format("{}", fmt::join(names, ", "));
}

class Monkey {
 public:
  Monkey(Playtest& play, Restarts restarts)
      : play_(play), restarts_(restarts), chance_(Runtime::Current().Chance().Next()) {}

  void Act() {
    if (!GameManager::Instance().HallReady()) play_.Enter();
    int roll = Below(1000);
    if ((roll -= kRestarts) < 0 && restarts_ == Restarts::Some)
      return play_.Away(Below(2) ? Below(600) : Below(2 * 86400));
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

  // Whatever the monkey has opened, a player can leave again by touch, unless the tutorial holds the screen.
  // Some screens lead on rather than back, so a few taps on what they offer are allowed between tries.
  void Look() {
    CheckCounts();
    if (!GameManager::Instance().HallReady() || !SaveSystemOthers().LoadOthers().FinishGuide) return;
    for (int tries = 0; tries < kTriesToLeave; ++tries) {
      // An advert covers everything and closes once it has paid.
      for (int second = 0; second < 10 && play_.Find("AdvertCard"); ++second) play_.Wait(1);
      Hands(play_).BackToHall();
      if (const Node hall = play_.Find("UIMainPanel/Btn_BuildingMenu"); hall && play_.Reach(hall)) return;
      if (const auto button = AnyButton()) play_.TouchAt(*button);
      play_.Wait(1);
    }
    Fail("no way back to the hall from: {}", ShownButtons(play_));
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
  Restarts restarts_;
  Random chance_;
};

}  // namespace

void RunMonkey(Playtest& play, int touches, Restarts restarts) {
  Monkey monkey(play, restarts);
  for (int touch = 1; touch <= touches; ++touch) {
    monkey.Act();
    if (touch % kTouchesBetweenLooks == 0 || touch == touches) monkey.Look();
  }
}

}  // namespace wuguan
