#include "engine/path/Agent.h"

#include <limits>

#include "engine/path/DestinationSetter.h"
#include "engine/system/Loop.h"

namespace wuguan {
namespace {

// Places that lie closer than this differ only by rounding.
constexpr float kSamePlace = 0.5f;
constexpr float kEndReachedDistance = 10;

}  // namespace

void Agent::SetDestination(Vec2 destination) {
  if (destination_ && Distance(*destination_, destination) < kSamePlace) return;
  destination_ = destination;
  stale_ = true;
}

void Agent::ClearDestination() {
  destination_.reset();
  route_.clear();
  next_ = 0;
  stale_ = false;
  velocity_ = {};
  speed_ = 0;
}

float Agent::RemainingDistance() const {
  if (stale_) return std::numeric_limits<float>::infinity();
  float length = 0;
  for (std::size_t i = next_; i < route_.size(); ++i)
    length += Distance(i == next_ ? leftAt_ : route_[i - 1], route_[i]);
  return length;
}

bool Agent::RemainsLessThan(float length) const {
  if (stale_) return false;
  // The same sum in the same order: each way adds a length of at least nothing, so once the sum so far
  // comes to `length` the whole cannot fall short of it.
  float sum = 0;
  for (std::size_t i = next_; i < route_.size(); ++i) {
    sum += Distance(i == next_ ? leftAt_ : route_[i - 1], route_[i]);
    if (sum >= length) return false;
  }
  return sum < length;
}

bool Agent::ReachedDestination() const {
  return destination_ && ReachedEndOfPath() && Distance(Position(), *destination_) <= kEndReachedDistance;
}

void Agent::OnDisable() {
  ClearDestination();
  CanMove = CanSearch = true;
}

void Agent::Update() {
  velocity_ = {};
  speed_ = 0;
  // Most agents stand still on most steps, and need nothing more.
  if (destination_ && !ReachedEndOfPath() && (CanMove || stale_)) Walk();
  if (follower_) follower_->Follow();
}

void Agent::Walk() {
  const Vec2 origin = Origin();
  const Vec2 from = origin + Self().Position();
  // Most steps find the agent where it was left, which needs no measuring.
  stale_ = stale_ || routeRevision_ != graph_.Revision() ||
           (from != leftAt_ && Distance(from, leftAt_) > kSamePlace);
  if (stale_ && !CanSearch) return;
  if (std::exchange(stale_, false)) {
    route_ = graph_.Search(from, *destination_);
    routeRevision_ = graph_.Revision();
    next_ = 0;
  }
  leftAt_ = from;

  const float seconds = Loop::Current().DeltaTime();
  if (!CanMove || seconds <= 0) return;
  for (float stride = MaxSpeed * seconds; next_ < route_.size(); ++next_) {
    const float gap = Distance(leftAt_, route_[next_]);
    if (gap > stride) {
      leftAt_ = leftAt_ + (route_[next_] - leftAt_) * (stride / gap);
      break;
    }
    stride -= gap;
    leftAt_ = route_[next_];
  }
  Self().SetPosition(leftAt_ - origin);
  velocity_ = (leftAt_ - from) / seconds;
  speed_ = velocity_.Length();
}

Vec2 Agent::NewOrigin() const {
  parent_ = Self().Parent();
  origin_ = PlaceOf(parent_);
  originRevision_ = graph_.Revision();
  return origin_;
}

}  // namespace wuguan
