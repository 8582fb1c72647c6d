// The record of the two sound switches.
#pragma once

#include "persistence/store/SavedField.h"

namespace wuguan {

struct SettingSave {
  static constexpr const char* kFile = "Setting";

  WUGUAN_FIELD(bool, MusicBgm, true);
  WUGUAN_FIELD(bool, MusicEffect, true);
};

class SaveSystemSetting {
 public:
  SettingSave GetDefaulSetting() const { return {}; }
  SettingSave LoadSetting() const;
  void SaveSetting(const SettingSave& save) const;
};

}  // namespace wuguan
