#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/system/AssetStore.h"
#include "engine/system/DeviceClock.h"
#include "engine/system/Loop.h"
#include "engine/system/Random.h"
#include "engine/system/Settings.h"

namespace wuguan {

// Everything that the outside world hands to one run of the game.
struct Environment {
  Settings settings;
  // Writable and kept between runs: saves, preferences, updates.
  std::filesystem::path dataFolder;
  // The read-only bundles that came with the program. None are mounted when this is empty.
  std::filesystem::path bundleFolder;
  DeviceClock clock = DeviceClock::Real();
  std::uint64_t seed = 0;
};

// One run of the game. All process-wide state hangs from it, so destroying it and making another is a
// restart. There is at most one at a time.
class Runtime {
 public:
  explicit Runtime(Environment environment);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  // Asked for thousands of times a frame, so kept inline.
  static Runtime& Current() {
    if (!current_) [[unlikely]]
      NoRuntime();
    return *current_;
  }

  // This run's one T, made on first use. States are destroyed in the reverse of the order they were finished.
  template <class T>
  static T& State() {
    if (T* state = Find<T>()) return *state;
    const std::scoped_lock lock(Current().making_);
    if (T* state = Find<T>()) return *state;
    return Make<T>();
  }

  // Makes this run's T from the arguments. Raises when there is one already.
  template <class T, class... Args>
  static T& Make(Args&&... args) {
    auto state = std::make_shared<T>(std::forward<Args>(args)...);
    Current().Keep(SlotOf<T>(), state);
    return *state;
  }

  // This run's T, or null when none has been made.
  template <class T>
  static T* Find() {
    return static_cast<T*>(Current().slots_[SlotOf<T>()].load(std::memory_order_acquire));
  }

  const Settings& Config() const { return environment_.settings; }
  const std::filesystem::path& DataFolder() const { return environment_.dataFolder; }
  const std::filesystem::path& BundleFolder() const { return environment_.bundleFolder; }
  const AssetStore& Assets() const { return assets_; }
  DeviceClock& Clock() { return environment_.clock; }
  Random& Chance() { return random_; }
  Loop& MainLoop() { return loop_; }

 private:
  static constexpr std::size_t kSlotCount = 512;

  template <class T>
  static std::size_t SlotOf() {
    static const std::size_t slot = NewSlot();
    return slot;
  }
  static std::size_t NewSlot();
  void Keep(std::size_t slot, std::shared_ptr<void> state);
  [[noreturn]] static void NoRuntime();

  static inline Runtime* current_ = nullptr;

  Environment environment_;
  AssetStore assets_;
  Random random_;
  Loop loop_;
  std::recursive_mutex making_;
  std::array<std::atomic<void*>, kSlotCount> slots_{};
  std::vector<std::pair<std::size_t, std::shared_ptr<void>>> states_;
};

}  // namespace wuguan
