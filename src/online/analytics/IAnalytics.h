#pragma once

#include <chrono>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace wuguan {

// The analytics services: one measures usage by itself, the other takes the game's own events. The app
// connects them through Seam<IAnalytics>.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  // Returns at once; a failure only reaches the log.
  virtual void Initialize() = 0;
  // Answers later, on the main thread.
  virtual void CheckDependencies(std::function<void(bool available)> answer) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  // After this long without activity a new period of use begins.
  virtual void SetIdleTimeout(std::chrono::minutes timeout) = 0;

  virtual void CustomEvent(std::string_view name, const nlohmann::ordered_json& values) = 0;
  virtual void Flush() = 0;
};

}  // namespace wuguan
