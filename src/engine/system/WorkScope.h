// One entry into the game from outside: a frame, a touch, a reply from the network. Whatever the entry
// changes in durable state is kept when the outermost scope of the thread closes, so that all of it is kept
// or none.
#pragma once

#include <functional>

namespace wuguan {

class WorkScope {
 public:
  using Closer = void (*)();

  enum class Kind {
    // A touch, a reply, a callback: whatever it changes must survive a power cut once it ends.
    Entry,
    // A frame of the game's own clocks, whose changes may wait a little for that.
    Frame,
  };

  // Hundreds open and close within every frame, inside the frame's own scope: those only count.
  explicit WorkScope(Kind kind = Kind::Entry) {
    if (depth_++ == 0) outermost_ = kind;
  }
  ~WorkScope() {
    if (depth_ == 1) CloseOutermost();
    --depth_;
  }
  WorkScope(const WorkScope&) = delete;
  WorkScope& operator=(const WorkScope&) = delete;

  // Whether a scope is open on this thread.
  static bool Open() { return depth_ > 0; }
  // The kind of the outermost scope that is open.
  static Kind Outermost() { return outermost_; }
  // What runs on this thread when its outermost scope closes, or null. It must not raise. Returns the one
  // that it replaces.
  static Closer SetCloser(Closer closer);
  // Runs `work` once when the outermost scope of this thread closes, before the closer: what the piece of
  // work asked for many times is then done once. It must not raise. Runs at once when no scope is open.
  static void AtClose(std::function<void()> work);

 private:
  // Runs what waits for the outermost scope to close.
  static void CloseOutermost();

  static inline thread_local int depth_ = 0;
  static inline thread_local Kind outermost_ = Kind::Entry;
};

}  // namespace wuguan
