/*
 * Passes each call to the object connected as IMainScreen. It is looked up anew every time and
 * never stored, so the screen may come and go between calls.
 */
#include "frame/ui/MainScreen.h"

#include "engine/system/Seam.h"

namespace wuguan {

void MainScreen::PanelMoved(int panelIndex) {
  if (auto* screen = Seam<IMainScreen>::Get()) screen->PanelMoved(panelIndex);
}

void MainScreen::ChangePanelButtonInteractable(bool interactable) {
  if (auto* screen = Seam<IMainScreen>::Get()) screen->ChangePanelButtonInteractable(interactable);
}

void MainScreen::ChangePanelButtonShowOrHide(int direction, bool isShow) {
  if (auto* screen = Seam<IMainScreen>::Get()) screen->ChangePanelButtonShowOrHide(direction, isShow);
}

void MainScreen::AttractGuestTalk() {
  if (auto* screen = Seam<IMainScreen>::Get()) screen->AttractGuestTalk();
}

// While nothing is connected the result is an empty Node, not a null pointer, so callers such as
// UnlockSystem chain SetActive to it directly.
Node MainScreen::Element(std::string_view name) {
  const auto* screen = Seam<IMainScreen>::Get();
  return screen ? screen->Element(name) : Node();
}

}  // namespace wuguan
