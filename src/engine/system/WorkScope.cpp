#include "engine/system/WorkScope.h"

#include <utility>

namespace wuguan {
namespace {

thread_local int depth = 0;
thread_local WorkScope::Closer closer = nullptr;
thread_local WorkScope::Kind outermost = WorkScope::Kind::Entry;

}  // namespace

WorkScope::WorkScope(Kind kind) {
  if (depth++ == 0) outermost = kind;
}

int& WorkScope::Depth() { return depth; }

WorkScope::Kind WorkScope::Outermost() { return outermost; }

// The closer runs while the scope still counts as open, so that the scopes which it opens itself do not run
// it again.
WorkScope::~WorkScope() {
  if (depth == 1 && closer) closer();
  --depth;
}

WorkScope::Closer WorkScope::SetCloser(Closer replacement) { return std::exchange(closer, replacement); }

}  // namespace wuguan
