#pragma once

#include <functional>
#include <string>

namespace wuguan {

enum class AdvertEvent {
  InitSucceeded,
  InitFailed,
  AvailabilityChanged,
  Shown,
  Started,
  Clicked,
  Ended,
  Rewarded,
  Closed,
  ShowFailed,
  InterstitialShowFailed,
};

// A network of rewarded video adverts. The app connects one through Seam<IAdvertService>.
class IAdvertService {
 public:
  // Runs on the main thread. `detail` is the placement, or the error of a failure.
  using Listener = std::function<void(AdvertEvent event, const std::string& detail)>;

  virtual ~IAdvertService() = default;
  virtual void Init(const std::string& appKey, Listener listener) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void SetDebug(bool debug) = 0;
  virtual bool IsRewardedVideoReady() const = 0;
  virtual void ShowRewardedVideo(const std::string& placement) = 0;
};

}  // namespace wuguan
