/*
 * Turns a click on the courtyard door into a ChangePanel upwards.
 */
#include "hall/scene/cells/CourtyardPanel.h"

#include "hall/scene/GestureSystem.h"

namespace wuguan {

void CourtyardPanel::Start() {
  OnClick("Btn_CourtyardDoor", [] { GestureSystem::Instance().ChangePanel(GestureSystem::Direction::Up); });
}

}  // namespace wuguan
