/*
 * Steps tweens, sequences and a routine through stretches of time and checks the traces they
 * leave. Callbacks append letters to a shared string and a linear rise stores its latest share, so
 * call order and progress can both be read between runs.
 */
#include "engine/tween/Tween.h"

#include <gmock/gmock.h>

#include "engine/tween/Routine.h"
#include "support/TestRun.h"

namespace wuguan {
namespace {

struct TweenTest : testing::Test {
  Tween::Callback Note(const char* letter) {
    return [this, letter] { notes += letter; };
  }
  Tween Rise(float seconds) {
    return Tween::To(scope.Life(), seconds, [this](float share) { value = share; }).SetEase(Ease::Linear);
  }
  Routine Tick() {
    for (;;) {
      notes += "t";
      co_await Wait(0.5f);
    }
  }

  TestRun run;
  Scope scope;
  std::string notes;
  // Starts outside the shares 0 to 1, so -1 shows that no rise has written yet.
  float value = -1;
};

TEST_F(TweenTest, ANestedSequencePlaysInOrderAndCanBeCompletedAtOnce) {
  const Tween inner = Tween::Sequence(scope.Life()).Append(Rise(1)).AppendCallback(Note("i"));
  const Tween outer = Tween::Sequence(scope.Life()).AppendInterval(1).Append(inner).AppendCallback(Note("o"));
  outer.OnComplete(Note("c")).OnKill(Note("k"));
  run.Run(0.9);
  EXPECT_EQ(value, -1);
  run.Run(0.6);
  outer.Pause();
  run.Run(5);
  // 1.5 seconds ran before the pause: 1 of interval, then half of the rise.
  EXPECT_NEAR(value, 0.5, 1e-3);
  outer.Complete();
  EXPECT_EQ(value, 1);
  EXPECT_EQ(notes, "iock");
  EXPECT_FALSE(outer.Running());
}

TEST_F(TweenTest, AZeroLengthOneCompletesAndLoopsRepeatTheirCallbacks) {
  Rise(0).OnComplete(Note("z"));
  Tween::Sequence(scope.Life()).AppendInterval(0.1f).AppendCallback(Note("l")).SetLoops(3);
  run.Run(1);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(notes, "zlll");
  // The second loop plays backwards, so the value ends at 0.
  Rise(0.2f).SetLoops(2, true);
  run.Run(1);
  EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, WorkStopsWithItsOwnerAndAfterRaising) {
  Rise(1).OnComplete(Note("c")).OnKill(Note("k")).Kill();
  Rise(2).OnComplete(Note("c")).OnKill(Note("k"));
  Tween::To(scope.Life(), 5, [](float) { throw std::runtime_error("broken"); });
  Routine::Start(scope.Life(), Tick());
  run.Run(1);
  scope.Renew();
  run.Run(5);
  // The k comes from the explicit Kill alone; renewing the scope calls neither callback. The ticks
  // fall at 0, 0.5 and 1 second.
  EXPECT_EQ(notes, "kttt");
  EXPECT_NEAR(value, 0.5, 1e-3);
  EXPECT_EQ(run.log.TakeFaults().size(), 1u);
}

}  // namespace
}  // namespace wuguan
