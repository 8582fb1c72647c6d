#include "engine/system/WorkScope.h"

#include <utility>
#include <vector>

namespace wuguan {
namespace {

thread_local int depth = 0;
thread_local WorkScope::Closer closer = nullptr;
thread_local WorkScope::Kind outermost = WorkScope::Kind::Entry;
thread_local std::vector<std::function<void()>> atClose;

}  // namespace

WorkScope::WorkScope(Kind kind) {
  if (depth++ == 0) outermost = kind;
}

int& WorkScope::Depth() { return depth; }

WorkScope::Kind WorkScope::Outermost() { return outermost; }

// The closer runs while the scope still counts as open, so that the scopes which it opens itself do not run
// it again.
WorkScope::~WorkScope() {
  if (depth == 1) {
    while (!atClose.empty()) {
      for (const auto& work : std::exchange(atClose, {})) work();
    }
    if (closer) closer();
  }
  --depth;
}

void WorkScope::AtClose(std::function<void()> work) {
  if (depth == 0) return work();
  atClose.push_back(std::move(work));
}

WorkScope::Closer WorkScope::SetCloser(Closer replacement) { return std::exchange(closer, replacement); }

}  // namespace wuguan
