// One entry into the game from outside: a frame, a touch, a reply from the network. Whatever the entry
// changes in durable state is kept when the outermost scope of the thread closes, so that all of it is kept
// or none.
#pragma once

namespace wuguan {

class WorkScope {
 public:
  using Closer = void (*)();

  WorkScope() { ++Depth(); }
  ~WorkScope();
  WorkScope(const WorkScope&) = delete;
  WorkScope& operator=(const WorkScope&) = delete;

  // Whether a scope is open on this thread.
  static bool Open() { return Depth() > 0; }
  // What runs on this thread when its outermost scope closes, or null. It must not raise. Returns the one
  // that it replaces.
  static Closer SetCloser(Closer closer);

 private:
  static int& Depth();
};

}  // namespace wuguan
