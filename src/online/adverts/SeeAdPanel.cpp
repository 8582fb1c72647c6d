/*
 * Turns a tap on the buy button into an advert offer, provided that the panel's Condition holds at
 * that moment.
 */
#include "online/adverts/SeeAdPanel.h"

#include "frame/ui/PanelDock.h"
#include "online/adverts/ADSystem.h"

namespace wuguan {

REGISTER_SCREEN(SeeAdPanel);

void SeeAdPanel::ButtonAddListener() {
  OnClick("Btn_Buy", [this] { TakeOffer(); });
}

void SeeAdPanel::TakeOffer() {
  if (!Data().Condition || !Data().Condition()) return;
  // The reward is copied out of the panel's data because it may run after the panel has gone;
  // WhileAlive guards the closing for the same reason.
  ADSystem::PlayAd(
      [click = Data().Click, close = WhileAlive([this] { CloseSelf(); })] {
        if (click) click();
        close();
      },
      AdPosition::SeeAd);
}

}  // namespace wuguan
