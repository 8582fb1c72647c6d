/*
 * Hands the two sound toggles to SoundSettings and the language button to LanguageSwitch, and
 * holds no setting of its own. Each opening reads the saved switches again, so the toggles show
 * what is stored.
 */
#include "frame/shell/settings/SettingPanel.h"

#include "frame/kit/Language.h"
#include "frame/shell/settings/LanguageSwitch.h"
#include "frame/shell/settings/SoundSettings.h"
#include "frame/ui/PanelDock.h"

namespace wuguan {

REGISTER_SCREEN(SettingPanel);

void SettingPanel::ButtonAddListener() {
  Tog_MusicBgm.OnChange(SoundSettings::SetMusic);
  Tog_MusicEffect.OnChange(SoundSettings::SetEffects);
  OnClick("Btn_ChangeLanguage", [this] {
    LanguageSwitch::Switch();
    ShowLanguage();
  });
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

void SettingPanel::OnOpen() {
  const SettingSave setting = SoundSettings::Load();
  Tog_MusicBgm.SetOn(setting.MusicBgm);
  Tog_MusicEffect.SetOn(setting.MusicEffect);
  ShowLanguage();
}

// The label is chosen by the language's number, so renumbering Language changes what the button
// reads.
void SettingPanel::ShowLanguage() { Text_Language.Text(static_cast<int>(DisplayLanguage())); }

}  // namespace wuguan
