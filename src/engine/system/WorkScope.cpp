#include "engine/system/WorkScope.h"

#include <utility>
#include <vector>

namespace wuguan {
namespace {

thread_local WorkScope::Closer closer = nullptr;
// Scopes open and close hundreds of times a frame, and the list is seldom used: its flag keeps them off it.
thread_local bool anyAtClose = false;

std::vector<std::function<void()>>& AtCloseList() {
  thread_local std::vector<std::function<void()>> list;
  return list;
}

}  // namespace

// The closer runs while the scope still counts as open, so that the scopes which it opens itself do not run
// it again.
void WorkScope::CloseOutermost() {
  while (std::exchange(anyAtClose, false)) {
    for (const auto& work : std::exchange(AtCloseList(), {})) work();
  }
  if (closer) closer();
}

void WorkScope::AtClose(std::function<void()> work) {
  if (depth_ == 0) return work();
  AtCloseList().push_back(std::move(work));
  anyAtClose = true;
}

WorkScope::Closer WorkScope::SetCloser(Closer replacement) { return std::exchange(closer, replacement); }

}  // namespace wuguan
