/*
 * Plays music and effects through SDL_mixer from bytes held in memory. Both kinds of clip pass
 * through Begin, which finds the bytes and announces the clip even when there is no device or
 * effects are muted. Muted music plays on at volume 0 and is heard again from where it has got to,
 * while an effect asked for when muted is not started at all.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "engine/system/Runtime.h"

namespace wuguan {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
// A seventeenth effect at the same moment finds no free channel and is not heard.
constexpr int kEffectChannels = 16;
constexpr int kAnyChannel = -1;
constexpr int kLoopForever = -1;

// SDL reads straight from these bytes without a copy, so they must outlive the music that streams
// from them.
SDL_RWops* Stream(std::string_view bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

struct Mixer::Device {
  ~Device() {
    // Channels stop before their chunks are freed, and everything is freed before the mixer
    // closes.
    Mix_HaltChannel(kAnyChannel);
    Mix_FreeMusic(music);
    for (const auto& [name, effect] : effects) Mix_FreeChunk(effect);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
  }

  Mix_Music* music = nullptr;
  std::map<std::string, Mix_Chunk*> effects;
};

Mixer::Mixer() = default;

Mixer::~Mixer() = default;

Mixer& Mixer::Current() { return Runtime::State<Mixer>(); }

void Mixer::OpenDevice() {
  // Keeps SDL from catching the interrupt and terminate signals; it has to be set before SDL_Init.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
    return Log::Error("没有可用的声音设备：{}", SDL_GetError());
  }
  device_ = std::make_unique<Device>();
  Mix_AllocateChannels(kEffectChannels);
  // Brings in any muting chosen before the device was open.
  ApplyVolumes();
}

void Mixer::PlayMusic(std::string_view clip) {
  const std::string_view bytes = Begin(clip);
  if (!device_ || bytes.empty()) return;
  // The new piece is loaded before the old one is freed. If loading fails the music is null, and
  // Mix_PlayMusic reports the error.
  Mix_FreeMusic(std::exchange(device_->music, Mix_LoadMUS_RW(Stream(bytes), SDL_TRUE)));
  if (Mix_PlayMusic(device_->music, kLoopForever) != 0) Log::Error("无法播放{}：{}", clip, SDL_GetError());
}

void Mixer::PlayEffect(std::string_view clip) {
  const std::string_view bytes = Begin(clip);
  if (!device_ || bytes.empty() || effectsMuted_) return;
  // Each effect is decoded once. One that fails stays null here and is tried again at its next
  // play.
  Mix_Chunk*& effect = device_->effects[std::string(clip)];
  if (!effect) effect = Mix_LoadWAV_RW(Stream(bytes), SDL_TRUE);
  if (!effect) return Log::Error("无法播放{}：{}", clip, SDL_GetError());
  Mix_PlayChannel(kAnyChannel, effect, 0);
}

void Mixer::SetMuted(Source source, bool muted) {
  (source == Source::Music ? musicMuted_ : effectsMuted_) = muted;
  ApplyVolumes();
}

std::string_view Mixer::Begin(std::string_view clip) {
  std::string_view bytes;
  if (const auto known = clips_.find(clip); known != clips_.end()) {
    bytes = known->second;
  } else if (const auto read = Runtime::Current().Assets().Read(fmt::format("audio/{}.ogg", clip))) {
    bytes = clips_.emplace(std::string(clip), *read).first->second;
  } else {
    Log::Fault("缺少声音{}", clip);
  }
  started.Emit(clip);
  return bytes;
}

void Mixer::ApplyVolumes() const {
  if (!device_) return;
  Mix_VolumeMusic(musicMuted_ ? 0 : MIX_MAX_VOLUME);
  // Covers every channel, so effects already sounding fall silent too.
  Mix_Volume(kAnyChannel, effectsMuted_ ? 0 : MIX_MAX_VOLUME);
}

}  // namespace wuguan
