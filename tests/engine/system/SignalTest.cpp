#include <gtest/gtest.h>

#include <string>

#include "engine/system/Signal.h"

namespace wuguan {
namespace {

// Each listener writes its letter, and what it heard, when it is called.
TEST(Signal, ListenersThatJoinDuringAnEmissionHearTheNextOneAndANestedOneStartedAfterThem) {
  Signal<int> signal;
  std::string heard;
  Scope alive;
  Scope ended;
  const auto note = [&](char name) {
    return [&heard, name](int round) { heard += name + std::to_string(round); };
  };

  signal.Listen(alive.Life(), note('a'));
  signal.Listen(ended.Life(), note('x'));
  signal.Listen(alive.Life(), [&](int round) {
    if (round != 1) return;
    signal.Listen(alive.Life(), note('b'));
    // Heard by b, which joined before this emission started, and not by c, which joins during it.
    signal.Listen(alive.Life(), [&](int nested) {
      if (nested == 2) signal.Listen(alive.Life(), note('c'));
    });
    signal.Emit(2);
  });
  ended.Renew();

  signal.Emit(1);
  EXPECT_EQ(heard, "a1a2b2");
  heard.clear();
  signal.Emit(3);
  EXPECT_EQ(heard, "a3b3c3");
}

}  // namespace
}  // namespace wuguan
