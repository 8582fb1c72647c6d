#include "frame/shell/settings/SettingPanel.h"

#include "frame/shell/settings/SoundSettings.h"
#include "frame/ui/PanelDock.h"

namespace wuguan {

REGISTER_SCREEN(SettingPanel);

void SettingPanel::ButtonAddListener() {
  Tog_MusicBgm.OnChange(SoundSettings::SetMusic);
  Tog_MusicEffect.OnChange(SoundSettings::SetEffects);
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

void SettingPanel::OnOpen() {
  const SettingSave setting = SoundSettings::Load();
  Tog_MusicBgm.SetOn(setting.MusicBgm);
  Tog_MusicEffect.SetOn(setting.MusicEffect);
}

}  // namespace wuguan
