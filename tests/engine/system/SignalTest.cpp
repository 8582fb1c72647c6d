#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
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

// A plain function hears in its turn among the callbacks, with its own object, until its owner ends, and one
// that raises is logged like any other listener.
TEST(Signal, PlainFunctionsHearInTheirTurnUntilTheirOwnerEnds) {
  Signal<int> signal;
  std::string heard;
  Scope alive;
  Scope brief;
  const auto write = [](void* target, int round) {
    *static_cast<std::string*>(target) += 'p' + std::to_string(round);
  };
  signal.Listen(alive.Life(), [&](int round) { heard += 'a' + std::to_string(round); });
  signal.Listen(brief.Life(), write, &heard);
  signal.Listen(
      alive.Life(),
      [](void*, int round) {
        if (round == 2) throw std::runtime_error("plain");
      },
      nullptr);
  signal.Listen(alive.Life(), write, &heard);

  std::vector<Log::Line> lines;
  const Log::Sink sink = Log::SetSink([&](const Log::Line& line) { lines.push_back(line); });
  signal.Emit(1);
  brief.Renew();
  signal.Emit(2);
  Log::SetSink(sink);

  EXPECT_EQ(heard, "a1p1p1a2p2");
  EXPECT_EQ(lines.size(), 1u);
}

// Listeners that ended are let go even by a signal that is never emitted: what they hold is released.
TEST(Signal, ListenersThatEndedAreLetGoWithoutAnEmission) {
  Signal<> signal;
  const auto held = std::make_shared<int>();
  Scope kept;
  signal.Listen(kept.Life(), [held] {});
  for (int joined = 0; joined < 1000; ++joined) {
    Scope brief;
    signal.Listen(brief.Life(), [held] {});
  }
  EXPECT_LT(held.use_count(), 200);
  int heard = 0;
  signal.Listen(kept.Life(), [&heard] { ++heard; });
  signal.Emit();
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(held.use_count(), 2);
}

int piecesOfWork = 0;

// A listener that raises is logged and the others still hear it, those that joined during the emission too,
// and the emission is one piece of work however many listeners raise.
TEST(Signal, ListenersThatRaiseAreLoggedAndTheEmissionIsOnePieceOfWork) {
  Signal<int> signal;
  std::string heard;
  Scope alive;
  const auto raise = [](int) { throw std::runtime_error("listener"); };
  signal.Listen(alive.Life(), raise);
  signal.Listen(alive.Life(), [&](int round) {
    heard += 'a' + std::to_string(round);
    if (round == 1) signal.Listen(alive.Life(), raise);
  });
  signal.Listen(alive.Life(), raise);
  signal.Listen(alive.Life(), [&](int round) {
    heard += 'b' + std::to_string(round);
    if (round == 1) signal.Listen(alive.Life(), [&](int late) { heard += 'c' + std::to_string(late); });
  });

  std::vector<Log::Line> lines;
  const Log::Sink sink = Log::SetSink([&](const Log::Line& line) { lines.push_back(line); });
  const WorkScope::Closer closer = WorkScope::SetCloser([] { ++piecesOfWork; });
  piecesOfWork = 0;
  signal.Emit(1);
  const int afterFirst = piecesOfWork;
  signal.Emit(2);
  WorkScope::SetCloser(closer);
  Log::SetSink(sink);

  EXPECT_EQ(heard, "a1b1a2b2c2");
  EXPECT_EQ(afterFirst, 1);
  EXPECT_EQ(piecesOfWork, 2);
  ASSERT_EQ(lines.size(), 5u);
  for (const Log::Line& line : lines) EXPECT_EQ(line.level, Log::Level::Fault);
}

}  // namespace
}  // namespace wuguan
