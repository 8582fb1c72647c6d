#include "frame/shell/main/AttractGuestButton.h"

#include <cmath>

#include "engine/system/Loop.h"
#include "frame/kit/AudioManager.h"
#include "frame/kit/TimerSystem.h"
#include "frame/ui/PanelDock.h"
#include "hall/guests/AttractGuestPanel.h"
#include "hall/guests/PeopleSystem.h"
#include "persistence/SaveSystem.h"

namespace wuguan {
namespace {

constexpr float kRedrawSeconds = 0.05f;
constexpr float kRestCheckSeconds = 1;
constexpr double kRestSeconds = 3 * 60 * 60;
// A press takes a third of the period off the wait, up to this much.
constexpr float kPressesPerGuest = 3;
constexpr float kMostSecondsPerPress = 30;
constexpr float kBounceScale = 1.12f;
constexpr float kBounceSeconds = 0.3f;

// Runs `work` in the first fixed step, and then once in every period.
void Every(Lifetime owner, float period, std::function<void()> work) {
  Loop::Current().OnFixedStep(std::move(owner), [period, time = period, work = std::move(work)]() mutable {
    if (time < period) {
      time += Loop::kFixedStep;
      return;
    }
    time = 0;
    work();
  });
}

}  // namespace

void AttractGuestButton::Awake() {
  Btn_AttractGuest.OnClick([this] { Attract(); });
}

void AttractGuestButton::Start() {
  Every(Life(), kRedrawSeconds, [this] { ShowCountdown(); });
  Every(Life(), kRestCheckSeconds, CheckRest);
}

void AttractGuestButton::Attract() {
  bounce_.Kill();
  Btn_AttractGuest.SetScale(kBounceScale);
  bounce_ = Btn_AttractGuest.ScaleTo(1, kBounceSeconds).SetEase(Ease::OutBack);
  AudioManager::Instance().PlayEffect("Music_AttractGuest");

  if (SaveSystem().LoadOthers().NormalGuestNum >= OthersSave::kNormalGuestLimit) {
    PanelDock::OpenPanel<AttractGuestPanel>();
    return;
  }
  PeopleSystem& people = PeopleSystem::Instance();
  const auto period = static_cast<float>(people.NormalTimer);
  people.NormalTime += std::min(std::ceil(period / kPressesPerGuest), kMostSecondsPerPress);
}

void AttractGuestButton::ShowCountdown() const {
  const PeopleSystem& people = PeopleSystem::Instance();
  const int period = people.NormalTimer;
  const float left = std::max(0.f, static_cast<float>(period) - people.NormalTime);
  const std::pair shown{static_cast<int>(left), period};
  // The label, centred on the bar, and the bar's fill move nothing else: they follow the time left when the
  // window draws, or when something reads them.
  if (std::exchange(shown_, shown) != shown) {
    Text_AttractGuest.ChangeBeforeShown(
        [text = Text_AttractGuest, shown] { text.Format(shown.first, shown.second); });
  }
  Sld_AttractGuest.ChangeBeforeShown(
      [slider = Sld_AttractGuest, left, period] { slider.SetShare(left, period); });
}

void AttractGuestButton::CheckRest() {
  PeopleSystem& people = PeopleSystem::Instance();
  if (people.NormalTimer != PeopleSystem::kLongestInterval) return;
  if (TimerSystem::GetTime() - SaveSystem().LoadOthers().AttractGuestRestTime < kRestSeconds) return;
  SaveSystem().SaveOtherResetNormalGuest();
  people.RefreshNormalGuestTimer();
}

}  // namespace wuguan
