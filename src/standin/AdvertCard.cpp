/*
 * Plays a rewarded advert as a timed card and tells the listener of each step. A full run reports
 * Shown, Started, Ended, Rewarded and Closed in that order, while a skip goes from Started to
 * Closed without a reward. card_ also marks an advert as running.
 */
#include "standin/AdvertCard.h"

#include <cmath>

#include "engine/scene/Stage.h"
#include "engine/system/Seam.h"
#include "frame/ui/UIElement.h"

namespace wuguan {
namespace {

constexpr std::size_t kAppKeyLength = 32;

}  // namespace

AdvertCard::AdvertCard() { Seam<IAdvertService>::Connect(*this, scope_.Life()); }

void AdvertCard::SetReady(bool ready) {
  ready_ = ready;
  Report(AdvertEvent::AvailabilityChanged);
}

void AdvertCard::Init(const std::string& appKey, Listener listener) {
  listener_ = std::move(listener);
  initialized_ = appKey.size() == kAppKeyLength;
  Report(initialized_ ? AdvertEvent::InitSucceeded : AdvertEvent::InitFailed);
  Report(AdvertEvent::AvailabilityChanged);
}

void AdvertCard::ShowRewardedVideo(const std::string& placement) {
  placement_ = placement;
  if (!IsRewardedVideoReady()) return Report(AdvertEvent::ShowFailed);

  Stage& stage = Stage::Current();
  card_ = stage.Instantiate("AdvertCard", stage.Root());
  card_.Stretch();
  card_.SetActive(true);
  Button(card_.Find("Btn_Skip")).OnClick([this] { Close(); });
  Report(AdvertEvent::Shown);
  Report(AdvertEvent::Started);

  const auto showTime = [bar = Slider(card_.Find("Sld_Time")),
                         text = MyText(card_.Find("Text_Time"))](float share) {
    bar.SetValue(share);
    // Rounding up shows the seconds still to wait: 3 at share 0, ceil(1.5) = 2 at share 0.5, and 0
    // only at the end.
    text.Format(static_cast<int>(std::ceil((1 - share) * kSeconds)));
  };
  showTime(0);
  // The tween is tied to the card's life, so a skip, which destroys the card, also stops the
  // reward.
  Tween::To(card_.Life(), kSeconds, showTime).SetEase(Ease::Linear).OnComplete([this] {
    Report(AdvertEvent::Ended);
    Report(AdvertEvent::Rewarded);
    Close();
  });
}

void AdvertCard::Report(AdvertEvent event) const {
  if (listener_) listener_(event, placement_);
}

void AdvertCard::Close() {
  card_.Destroy();
  Report(AdvertEvent::Closed);
}

}  // namespace wuguan
