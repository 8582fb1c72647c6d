#pragma once

#include "persistence/records/SaveSystemSetting.h"

namespace wuguan {

// Keeps the saved sound switches and what is heard in step.
class SoundSettings {
 public:
  static SettingSave Load();
  static void Apply(const SettingSave& setting);
  static void SetMusic(bool on) { Set(&SettingSave::MusicBgm, on); }
  static void SetEffects(bool on) { Set(&SettingSave::MusicEffect, on); }

 private:
  static void Set(bool SettingSave::*field, bool on);
};

}  // namespace wuguan
