/*
 * Drives the timer, the action queues and the event center while the test itself moves time
 * forward. Callbacks append letters to one shared string, so its final value shows both which of
 * them ran and in what order. Whatever is tied to the fixture's scope ends when that scope is
 * renewed.
 */
#include <gmock/gmock.h>

#include <thread>

#include "frame/kit/ActionSystem.h"
#include "frame/kit/EventCenter.h"
#include "frame/kit/TimerSystem.h"
#include "support/TestRun.h"

namespace wuguan {
namespace {

constexpr int kDay = 86400;

struct TimingTest : testing::Test {
  // Only the pointer is captured, so pass a string literal, which outlives the callback.
  std::function<void()> Note(const char* letter) {
    return [this, letter] { notes += letter; };
  }

  TestRun run;
  Scope scope;
  std::string notes;
};

TEST_F(TimingTest, TheClockFollowsTheServerAndCountsCalendarDays) {
  EXPECT_EQ(TimerSystem::GetTime(), TestRun::kStartTime);
  // The start of 4 January 2027 in UTC, a Monday: 20822 * 86400 = 1799020800.
  constexpr std::int64_t kMidnight = 1799020800;
  TimerSystem::Intance().SetTime(kMidnight + 30);
  run.Skip(0.5);
  EXPECT_EQ(TimerSystem::GetTimeStr(), std::to_string(kMidnight + 31));

  const auto ago = [](int seconds) { return std::to_string(kMidnight - seconds); };
  std::string now;
  EXPECT_TRUE(TimerSystem::NewDay("", now));
  EXPECT_FALSE(TimerSystem::NewDay(ago(0) + ".75", now));
  EXPECT_EQ(TimerSystem::DayOffset(ago(1)), 1);
  EXPECT_EQ(TimerSystem::DayOffset(ago(-kDay)), -1);
  // Weeks are full spans of seven days, not calendar weeks: six days before this Monday is a
  // Tuesday of the week before, yet it gives 0.
  for (const auto& [days, weeks] : {std::pair(6, 0), {7, 1}, {13, 1}, {14, 2}}) {
    EXPECT_EQ(TimerSystem::NewWeek(ago(days * kDay)), weeks);
  }
  EXPECT_EQ(std::pair(TimerSystem::GetYear(now), TimerSystem::GetDayOfYear(now)), std::pair(2027, 4));
}

TEST_F(TimingTest, TasksRunTheirCountAndOneThatRaisesStarvesNobody) {
  TimerSystem& timer = TimerSystem::Intance();
  timer.AddTimeTask(
      scope.Life(), [] { throw std::runtime_error("broken"); }, 0.1f);
  const int thrice = timer.AddTimeTask(scope.Life(), Note("a"), 0.2f, PETimeUnit::Second, 3);
  const int replaced = timer.AddTimeTask(scope.Life(), Note("x"), 0.1f);
  EXPECT_TRUE(timer.ReplaceTimeTask(replaced, Note("b"), 0.5f));
  timer.AddTimeTask(scope.Life(), Note("m"), 1, PETimeUnit::Minute, TimerSystem::kForever);
  run.Run(121);
  scope.Renew();
  run.Run(121);
  // a runs at 0.2, 0.4 and 0.6 seconds with b between at 0.5, then m at 60 and 120. Renewing the
  // scope ends m, or the second run would add two more.
  EXPECT_EQ(notes, "aabamm");
  EXPECT_FALSE(timer.DeleteTimeTask(thrice));
  EXPECT_EQ(run.log.TakeFaults().size(), 1u);
}

TEST_F(TimingTest, OneSingleActionRunsEachStepAndEveryOtherAtOnce) {
  ActionSystem& actions = ActionSystem::Instance();
  actions.EnqueueSingleActionPerFrame(Note("1"));
  actions.EnqueueSingleActionPerFrame(Note("2"));
  // b is queued while the queue is being emptied and still runs in the same step, after a. Of the
  // single actions, 2 has to wait for a later step.
  actions.EnqueueAllActionPerFrame([&] { actions.EnqueueAllActionPerFrame(Note("b")); });
  actions.EnqueueAllActionPerFrame(Note("a"));
  run.Run(0.02);
  EXPECT_EQ(notes, "1ab");

  int count = 0;
  std::thread worker([&] {
    for (int i = 0; i < 2000; ++i) actions.EnqueueAllActionPerFrame([&] { ++count; });
  });
  run.Run(20);
  worker.join();
  // One more step after the join takes whatever the worker queued after the last one.
  run.Run(0.02);
  EXPECT_EQ(count, 2000);
}

TEST_F(TimingTest, AListenerEndsWithItsOwnerEvenDuringABroadcast) {
  const auto id = EventCenter::AddListener(EventType::ChangeMoney, Lifetime::Forever(), [&] {
    // The scope ends before the broadcast reaches the second listener, so x must not be noted
    // although it was registered when the broadcast began.
    notes += "a";
    scope.Renew();
  });
  EventCenter::AddListener(EventType::ChangeMoney, scope.Life(), Note("x"));
  EventCenter::Broadcast(EventType::ChangeMoney);
  EventCenter::RemoveListener(EventType::ChangeMoney, id);
  EventCenter::Broadcast(EventType::ChangeMoney);
  EXPECT_EQ(notes, "a");
  EXPECT_THAT([&] { EventCenter::RemoveListener(EventType::ChangeMoney, id); },
              testing::ThrowsMessage<std::logic_error>("没有该事件ChangeMoney"));
}

}  // namespace
}  // namespace wuguan
