/*
 * Steps a clip's clock and hands back the events and run ends it crossed, while Begin starts each
 * clip and keeps the next event's time that quiet steps in the header rely on.
 */
#include "engine/figure/ClipPlayer.h"

namespace wuguan {

void ClipPlayer::Play(Entry entry) {
  queue_.clear();
  Begin(std::move(entry));
}

void ClipPlayer::Queue(Entry entry) {
  if (current_.clip) {
    queue_.push_back(std::move(entry));
  } else {
    Begin(std::move(entry));
  }
}

std::vector<ClipPlayer::Notice> ClipPlayer::Advance(float seconds) {
  std::vector<Notice> notices;
  if (!Playing()) return notices;
  age_ += seconds;

  // An entry queued with no delay behind a clip that has already ended starts on this step, though
  // the loop below is skipped.
  bool atEnd = ended_;
  for (float left = seconds; left > 0 && !ended_;) {
    const float length = current_.clip->length;
    const float from = std::exchange(time_, std::min(time_ + left, length));
    atEnd |= time_ == length;
    for (const auto& [at, event] : current_.clip->events) {
      // An event exactly at a step's end waits for the next step, which starts there, so it is not
      // raised twice; at the clip's end it is raised now.
      if (at >= from && (at < time_ || time_ == length)) notices.push_back({current_.name, event});
    }
    if (time_ < length) break;
    notices.push_back({current_.name, ""});
    // With length 1, a step of 0.5 from 0.75 uses 0.25 here and runs the other 0.25 from 0.
    left -= length - from;
    ended_ = !current_.loop || length <= 0;
    if (!ended_) time_ = 0;
  }

  if (!queue_.empty() && (queue_.front().delay > 0 ? age_ >= queue_.front().delay : atEnd)) {
    Begin(std::move(queue_.front()));
    queue_.pop_front();
  }
  nextEvent_ = NextEvent();
  return notices;
}

float ClipPlayer::NextEvent() const {
  float next = std::numeric_limits<float>::infinity();
  if (!current_.clip) return next;
  for (const auto& [at, event] : current_.clip->events) {
    if (at >= time_ && at < next) next = at;
  }
  return next;
}

void ClipPlayer::Begin(Entry entry) {
  current_ = std::move(entry);
  time_ = age_ = 0;
  ended_ = false;
  nextEvent_ = NextEvent();
}

}  // namespace wuguan
