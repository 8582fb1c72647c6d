#pragma once

#include <string_view>

namespace wuguan {

// The game's music and sound effects. Effects stay silent until the hall is ready.
class AudioManager {
 public:
  static AudioManager& Instance();

  // Allows effects from now on.
  void Init() { init_ = true; }
  void PlayEffect(std::string_view name) const;
  // The main theme or the battle theme, from its beginning.
  void PlayBGM(bool main) const;
  void MuteBGM(bool muted) const;
  void MuteEffect(bool muted) const;

 private:
  bool init_ = false;
};

}  // namespace wuguan
