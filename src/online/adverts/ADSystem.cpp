/*
 * Holds one pending reward and pays it when the advert service reports that it was earned. PlayAd
 * fills the slot, then either asks for a video or, with OpenAd off, pays directly. The service
 * answers through OnEvent, and both ways of paying end in DoAction, which empties the slot and
 * queues the reward.
 */
#include "online/adverts/ADSystem.h"

#include "engine/system/Log.h"
#include "engine/system/Seam.h"
#include "frame/kit/ActionSystem.h"
#include "frame/kit/TimerSystem.h"
#include "frame/ui/GameToolsSystem.h"
#include "online/analytics/AnalysisSystem.h"

namespace wuguan {
namespace {

constexpr float kDebounceSeconds = 2;

const char* FlagText(bool flag) { return flag ? "True" : "False"; }

}  // namespace

ADSystem::ADSystem() {
  IAdvertService* service = Seam<IAdvertService>::Get();
  if (!service) return;
  // The service keeps this listener and may call it after this object has gone, so the life token
  // is tested before `this` is touched.
  service->Init(Runtime::Current().Config().Get("advert_app_key"),
                [this, service, life = scope_.Life()](AdvertEvent event, const std::string& detail) {
                  if (life.Alive()) OnEvent(*service, event, detail);
                });
}

ADSystem& ADSystem::Instance() { return Runtime::State<ADSystem>(); }

void ADSystem::PlayAd(std::function<void()> doAfterAdComplete, int position) {
  ADSystem& adverts = Instance();
  // Replaces a reward that is still pending. The slot must be filled before the branch below,
  // since DoAction reads it at once.
  adverts.doAfterAdComplete_ = [reward = std::move(doAfterAdComplete), position] {
    // An offer without a reward is still reported, and so is one that is paid while OpenAd is
    // false.
    if (reward) reward();
    AnalysisSystem::Instance().SendAd(position);
  };
  adverts.OpenAd ? adverts.PlayAction() : adverts.DoAction();
}

void ADSystem::LoadFail(bool showTip) {
  if (showTip) GameToolsSystem::Tip(ExcelTextType::LoadingAd);
}

void ADSystem::PlayAction() {
  // Tests and sets the flag in one step. After a tap at 0 s, one at 1 s returns here; the timer
  // clears the flag after 2 s and the next tap counts again.
  if (std::exchange(delay_, true)) return;
  TimerSystem::Intance().AddTimeTask(
      scope_.Life(), [this] { delay_ = false; }, kDebounceSeconds);
  ShowRewardedVideo();
}

void ADSystem::ShowRewardedVideo() const {
  IAdvertService* service = Seam<IAdvertService>::Get();
  // Without a service or a loaded video nothing is shown, and the reward stays in its slot until
  // it is earned, replaced or cleared.
  if (!service || !service->IsRewardedVideoReady()) return;
  service->ShowRewardedVideo(Runtime::Current().Config().Get("advert_placement"));
}

void ADSystem::DoAction() {
  if (!doAfterAdComplete_) return;
  // The slot is emptied as the reward is queued, so a second Rewarded event for the same video
  // finds nothing to pay.
  ActionSystem::Instance().EnqueueSingleActionPerFrame(std::exchange(doAfterAdComplete_, {}));
}

void ADSystem::OnEvent(IAdvertService& service, AdvertEvent event, const std::string& detail) {
  switch (event) {
    case AdvertEvent::InitSucceeded:
      Log::Info("isInitOnSuccess {}", FlagText(service.IsInitialized()));
      return service.SetDebug(true);
    case AdvertEvent::InitFailed: return Log::Error("isInitOnError {}", FlagText(service.IsInitialized()));
    case AdvertEvent::AvailabilityChanged:
      return Log::Info("RewardedVideo ad can show :{}", FlagText(service.IsRewardedVideoReady()));
    case AdvertEvent::Shown: return Log::Info("rewardedVideo ad show scene: {}", detail);
    case AdvertEvent::Started: return Log::Info("rewardedVideo ad startd event scene : {}", detail);
    case AdvertEvent::Clicked: return Log::Info("rewardedVideo ad clicked scene: {}", detail);
    case AdvertEvent::Ended: return Log::Info("rewardedVideo ad play ended scene: {}", detail);
    // The only event that pays. Ended and Closed leave the slot as it is, so their order relative
    // to this one does not matter.
    case AdvertEvent::Rewarded: Log::Info("rewardedVideo ad rewarded scene: {}", detail); return DoAction();
    case AdvertEvent::Closed: return Log::Info("rewardedVideo ad closed scene: {}", detail);
    case AdvertEvent::ShowFailed:
    case AdvertEvent::InterstitialShowFailed:
      return Log::Info("rewardedVideo ad show failed error : {}", detail);
  }
}

}  // namespace wuguan
