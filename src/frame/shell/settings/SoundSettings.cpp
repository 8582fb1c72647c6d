/*
 * Reads and writes the saved sound switches, and passes them on to the audio manager.
 */
#include "frame/shell/settings/SoundSettings.h"

#include "frame/kit/AudioManager.h"
#include "persistence/SaveSystem.h"

namespace wuguan {

SettingSave SoundSettings::Load() { return SaveSystem().LoadSetting(); }

void SoundSettings::Apply(const SettingSave& setting) {
  // The record says what is on and the manager what is muted, hence the negation.
  AudioManager::Instance().MuteBGM(!setting.MusicBgm);
  AudioManager::Instance().MuteEffect(!setting.MusicEffect);
}

// Loads the whole record and changes only the switch that `field` points to, so the other one
// keeps its stored value.
void SoundSettings::Set(bool SettingSave::*field, bool on) {
  SettingSave setting = Load();
  setting.*field = on;
  SaveSystem().SaveSetting(setting);
  Apply(setting);
}

}  // namespace wuguan
