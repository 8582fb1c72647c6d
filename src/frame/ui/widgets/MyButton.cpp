/*
 * Plays one click sound for the whole stage through a single listener, so buttons need no sound
 * code of their own.
 */
#include "frame/ui/widgets/MyButton.h"

#include "engine/scene/Stage.h"
#include "frame/kit/AudioManager.h"

namespace wuguan {

void MyButton::SoundAllClicks(Lifetime owner) {
  Stage::Current().OnAnyClick(std::move(owner), [](const Node& button) {
    const MyButton* settings = button.Get<MyButton>();
    // The name need only contain Btn_Back, so a longer name with it is silent too unless Force is
    // set.
    const bool backdrop = button.Name().find("Btn_Back") != std::string::npos;
    if (!backdrop || (settings && settings->Force)) AudioManager::Instance().PlayEffect("Music_BtnClick");
  });
}

}  // namespace wuguan
