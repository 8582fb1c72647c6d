/*
 * Passes each call on to the current mixer; only effects are tested against init_, so music and
 * both mute switches don't wait for Init.
 */
#include "frame/kit/AudioManager.h"

#include "engine/audio/Mixer.h"
#include "engine/system/Runtime.h"

namespace wuguan {

AudioManager& AudioManager::Instance() { return Runtime::State<AudioManager>(); }

void AudioManager::PlayEffect(std::string_view name) const {
  // Before Init the request is dropped, not kept for later.
  if (init_) Mixer::Current().PlayEffect(name);
}

void AudioManager::PlayBGM(bool main) const { Mixer::Current().PlayMusic(main ? "BGM_Main" : "BGM_Battle"); }

void AudioManager::MuteBGM(bool muted) const { Mixer::Current().SetMuted(Mixer::Source::Music, muted); }

void AudioManager::MuteEffect(bool muted) const { Mixer::Current().SetMuted(Mixer::Source::Effects, muted); }

}  // namespace wuguan
