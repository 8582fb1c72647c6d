#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/system/Signal.h"

namespace wuguan {

// One looping piece of music, and effects that play over it and over each other. Until a device is open
// it only checks that the clips exist.
class Mixer {
 public:
  enum class Source { Music, Effects };

  Mixer();
  ~Mixer();
  static Mixer& Current();

  // Without a sound device the game goes on in silence.
  void OpenDevice();

  // From its beginning.
  void PlayMusic(std::string_view clip);
  void PlayEffect(std::string_view clip);
  void SetMuted(Source source, bool muted);
  bool Muted(Source source) const { return source == Source::Music ? musicMuted_ : effectsMuted_; }

  // The name of every clip that starts, heard or not.
  Signal<std::string_view> started;

 private:
  struct Device;

  std::string_view Begin(std::string_view clip);
  void ApplyVolumes() const;

  std::unique_ptr<Device> device_;
  // The bytes of every clip begun so far, which the run's store keeps valid.
  std::map<std::string, std::string_view, std::less<>> clips_;
  bool musicMuted_ = false;
  bool effectsMuted_ = false;
};

}  // namespace wuguan
