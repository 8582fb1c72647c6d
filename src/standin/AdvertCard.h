#pragma once

#include "engine/scene/Node.h"
#include "online/adverts/IAdvertService.h"

namespace wuguan {

// Stands in for an advert network: a full-screen card that rewards after three seconds, unless the player
// closes it first.
class AdvertCard : public IAdvertService {
 public:
  static constexpr int kSeconds = 3;

  // Connects itself as the run's advert service.
  AdvertCard();

  void SetReady(bool ready);

  void Init(const std::string& appKey, Listener listener) override;
  bool IsInitialized() const override { return initialized_; }
  void SetDebug(bool) override {}
  bool IsRewardedVideoReady() const override { return initialized_ && ready_ && !card_; }
  void ShowRewardedVideo(const std::string& placement) override;

 private:
  void Report(AdvertEvent event) const;
  void Close();

  Listener listener_;
  std::string placement_;
  Node card_;
  bool initialized_ = false;
  bool ready_ = true;
  Scope scope_;
};

}  // namespace wuguan
