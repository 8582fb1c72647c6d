#include "engine/system/WorkScope.h"

#include <utility>

namespace wuguan {
namespace {

thread_local int depth = 0;
thread_local WorkScope::Closer closer = nullptr;

}  // namespace

int& WorkScope::Depth() { return depth; }

// The closer runs while the scope still counts as open, so that the scopes which it opens itself do not run
// it again.
WorkScope::~WorkScope() {
  if (depth == 1 && closer) closer();
  --depth;
}

WorkScope::Closer WorkScope::SetCloser(Closer replacement) { return std::exchange(closer, replacement); }

}  // namespace wuguan
