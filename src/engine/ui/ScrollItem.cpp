/*
 * Moves the content by setting its x or y to minus the offset, which SetOffset keeps between 0 and
 * Range. While a finger drags, a frame callback measures the speed; on release a second one,
 * Glide, spends it. Both live in the scope `glide_`, so renewing it ends whichever is running.
 */
#include "engine/ui/ScrollItem.h"

#include "engine/scene/NodeState.h"
#include "engine/system/Loop.h"

namespace wuguan {
namespace {

constexpr float kSpeedKeptPerSecond = 0.06f;
constexpr float kRestingSpeed = 15;
// How much the latest frame counts towards the speed of a fling.
constexpr float kSpeedSmoothing = 0.45f;

}  // namespace

float ScrollItem::Range() const {
  const QQuickItem* content = Content();
  if (!content) return 0;
  return std::max<float>(0, horizontal ? content->width() - width() : content->height() - height());
}

void ScrollItem::SetOffset(float offset) {
  offset = std::clamp(offset, 0.f, Range());
  // An unchanged offset stops here, so onScroll hears of real moves only.
  if (std::exchange(offset_, offset) == offset) return;
  horizontal ? Content()->setX(-offset) : Content()->setY(-offset);
  Guarded([this] { Call(onScroll); });
}

// An exact diagonal counts as vertical.
bool ScrollItem::TakesDrag(Vec2 direction) const {
  return interactable && horizontal == (std::abs(direction.x) > std::abs(direction.y));
}

void ScrollItem::BeginDrag(const Touch& touch) {
  offsetAtGrab_ = offset_;
  velocity_ = 0;
  glide_.Renew();
  Loop::Current().OnFrame(glide_.Life(), [this, last = offset_](float seconds) mutable {
    const float moved = offset_ - std::exchange(last, offset_);
    // From rest, 10 units in 0.02 seconds is a speed of 500, of which the first frame takes 225. A
    // frame of no length is left out, as it would divide by zero.
    if (seconds > 0) velocity_ = Lerp(velocity_, moved / seconds, kSpeedSmoothing);
  });
  TouchItem::BeginDrag(touch);
}

void ScrollItem::Drag(const Touch& touch) {
  // Counted from the offset at the grab, not from the last frame, so clamping at an end adds up no
  // error.
  SetOffset(offsetAtGrab_ + (horizontal ? -touch.SwipeDelta().x : touch.SwipeDelta().y));
}

void ScrollItem::EndDrag(const Touch& touch) {
  glide_.Renew();
  if (inertia) Loop::Current().OnFrame(glide_.Life(), [this](float seconds) { Glide(seconds); });
  TouchItem::EndDrag(touch);
}

void ScrollItem::componentComplete() {
  TouchItem::componentComplete();
  if (!Content()) return;
  // Content that shrinks must not leave the view looking past its end.
  const auto resized = horizontal ? &QQuickItem::widthChanged : &QQuickItem::heightChanged;
  connect(Content(), resized, this, [this] { SetOffset(offset_); });
}

// Moving comes before the checks, so a fling that starts at an end can leave it. The power makes
// the slowing independent of the frame rate: 1000 falls to 60 over one second, however it is
// divided.
void ScrollItem::Glide(float seconds) {
  SetOffset(offset_ + velocity_ * seconds);
  velocity_ *= std::pow(kSpeedKeptPerSecond, seconds);
  if (std::abs(velocity_) < kRestingSpeed || offset_ == 0 || offset_ == Range()) StopGliding();
}

}  // namespace wuguan
