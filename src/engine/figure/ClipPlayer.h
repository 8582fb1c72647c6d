#pragma once

#include <deque>
#include <functional>
#include <limits>

#include "engine/figure/FigureData.h"

namespace wuguan {

// Keeps the time of a figure's clip and of those queued behind it.
class ClipPlayer {
 public:
  struct Entry {
    std::string name;
    const FigureData::Clip* clip = nullptr;
    bool loop = false;
    // Seconds after the start of the clip before it; 0 for when that one next reaches its end.
    float delay = 0;
  };
  // What happened during a step: a clip's event, or with an empty `event` the end of one run of it.
  struct Notice {
    std::string clip;
    std::string event;
  };

  void Play(Entry entry);
  void Queue(Entry entry);
  std::vector<Notice> Advance(float seconds);
  // Advance() for a step that stays within the clip, short of its next event, with nothing queued: most
  // steps of most figures. False, having done nothing, for any other step.
  bool AdvanceQuietly(float seconds) {
    if (!current_.clip || ended_ || !queue_.empty() || !(seconds > 0)) return false;
    const float reached = time_ + seconds;
    if (!(reached < current_.clip->length && reached <= nextEvent_)) return false;
    age_ += seconds;
    time_ = reached;
    return true;
  }

  // False once a clip that does not loop has ended with nothing behind it.
  bool Playing() const { return current_.clip && (!ended_ || !queue_.empty()); }
  const Entry& Current() const { return current_; }
  float Time() const { return time_; }

 private:
  void Begin(Entry entry);
  // The earliest event of the clip at or after the current time.
  float NextEvent() const;

  Entry current_;
  std::deque<Entry> queue_;
  float time_ = 0;
  float age_ = 0;
  bool ended_ = false;
  float nextEvent_ = 0;
};

}  // namespace wuguan
