/*
 * Shows the guests' rest as a countdown in text and slider, refreshed on each fixed step, and
 * closes itself when the time runs out or the advert pays. The saved values are read once, on
 * opening.
 */
#include "hall/guests/AttractGuestPanel.h"

#include "frame/kit/TimerSystem.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/Tools.h"
#include "hall/guests/AttractOffer.h"
#include "persistence/SaveSystem.h"

namespace wuguan {

REGISTER_SCREEN(AttractGuestPanel);

void AttractGuestPanel::ButtonAddListener() {
  for (const char* button : {"Btn_Back", "Btn_Close"}) OnClick(button, [this] { CloseSelf(); });
  // WhileAlive ties the closing to this panel's life, since the reward may come after the panel
  // has gone.
  OnClick("Btn_SeeAd", [this] { AttractOffer::Watch(WhileAlive([this] { CloseSelf(); })); });
}

void AttractGuestPanel::OnOpen() {
  const OthersSave save = SaveSystem().LoadOthers();
  Text_RemindTime.Format(save.AttractGuest, AttractOffer::kDailyUses);
  startTime_ = save.AttractGuestRestTime;
  ShowCountdown();
}

void AttractGuestPanel::FixedUpdate() {
  if (ShowCountdown() <= 0) CloseSelf();
}

double AttractGuestPanel::ShowCountdown() const {
  // With 10000 seconds gone since startTime_, 800 are left; past 10800 the result stays at 0.
  const double left = std::max(0.0, AttractOffer::kRestSeconds - (TimerSystem::GetTime() - startTime_));
  Text_AttractGuest.Format(Tools::TimeStr(left, true));
  Sld_AttractGuest.SetShare(left, AttractOffer::kRestSeconds);
  return left;
}

}  // namespace wuguan
