/*
 * Runs the game clock and the timed tasks on it. The clock is a start time plus the real time
 * elapsed since it was set, so GetTime needs no ticking. Server readings pass through
 * TakeServerTime, which decides whether they replace the start. Each fixed step runs the tasks
 * that are due, then removes the ended ones, and the calendar functions compare stored times with
 * the same clock by local date.
 */
#include "frame/kit/TimerSystem.h"

#include <climits>
#include <cmath>
#include <stdexcept>

#include "engine/system/Runtime.h"
#include "engine/system/Text.h"

namespace wuguan {
namespace {

using std::chrono::days;

// Any more would be the fraction of a second.
constexpr std::size_t kTimeDigits = 10;
constexpr int kDaysInWeek = 7;

float ToSeconds(float delay, PETimeUnit unit) {
  switch (unit) {
    case PETimeUnit::Second: return delay;
    case PETimeUnit::Minute: return delay * 60;
    case PETimeUnit::Hour: return delay * 3600;
    case PETimeUnit::Day: return delay * 86400;
  }
  Log::Info("没有当前的计时单位");
  return delay;
}

std::chrono::local_days DateOf(std::string_view time) {
  return std::chrono::floor<days>(TimerSystem::GetDateTime(time));
}

}  // namespace

TimerSystem::TimerSystem() {
  SetTime(static_cast<std::int64_t>(Runtime::Current().Clock().Utc()));
  // Read from startTime_ directly, because GetTime goes through Intance, whose object is still
  // being built here.
  nowTime_ = startTime_;
  trusted_ = Runtime::Current().Clock().Authoritative();
  Loop::Current().OnFixedStep(scope_.Life(), [this] { FixedUpdate(); });
}

TimerSystem& TimerSystem::Intance() { return Runtime::State<TimerSystem>(); }

double TimerSystem::GetTime() {
  const TimerSystem& timer = Intance();
  return timer.startTime_ + (Runtime::Current().Clock().Realtime() - timer.startRealtime_);
}

std::string TimerSystem::GetTimeStr() { return std::to_string(std::llround(GetTime())); }

void TimerSystem::SetTime(std::int64_t seconds) {
  startRealtime_ = Runtime::Current().Clock().Realtime();
  startTime_ = static_cast<double>(seconds);
}

bool TimerSystem::TakeServerTime(std::int64_t seconds) {
  const double reading = static_cast<double>(seconds);
  const double realtime = Runtime::Current().Clock().Realtime();
  const double jump = reading - GetTime();
  // Advances the held reading by the real time since it came. Held 10000 at real time 50, a
  // reading of 10060 at 110 is expected exactly and confirms it.
  const bool confirmed =
      heldReading_ &&
      std::abs(reading - (heldReading_->first + realtime - heldReading_->second)) <= kAgreement;
  if (std::abs(jump) > kAgreement && !confirmed) {
    Log::Info("服务器时间与时钟相差{0}秒，待下次确认", std::llround(jump));
    // A second reading that disagrees with the held one takes its place, so two in a row must
    // agree before the clock jumps.
    heldReading_.emplace(reading, realtime);
    trusted_ = false;
    return false;
  }
  heldReading_.reset();
  SetTime(seconds);
  trusted_ = true;
  return true;
}

std::chrono::local_seconds TimerSystem::GetDateTime(std::string_view time) {
  const auto seconds = time.empty() ? static_cast<std::int64_t>(GetTime())
                                    : ParseNumber<std::int64_t>(time.substr(0, kTimeDigits));
  if (!seconds) throw std::invalid_argument(fmt::format("时间不是数字：{}", time));
  // The zone offset is added before any rounding to days, so dates change at local midnight.
  return std::chrono::local_seconds(std::chrono::seconds(*seconds + Runtime::Current().Clock().ZoneOffset()));
}

int TimerSystem::DayOffset(std::string_view time) {
  // Counts dates, not spans of 24 hours: from 23:59 to 00:01 the next day is 1.
  return static_cast<int>((DateOf({}) - DateOf(time)).count());
}

bool TimerSystem::NewDay(std::string_view time, std::string& newTime) {
  // The empty text needs its own test, as DayOffset would read it as now and give 0. `time` is
  // read before newTime is written, so both may refer to the same string.
  const bool newDay = time.empty() || DayOffset(time) > 0;
  newTime = GetTimeStr();
  return newDay;
}

// The division drops the remainder: 6 days give 0 and 7 give 1.
int TimerSystem::NewWeek(std::string_view time) { return DayOffset(time) / kDaysInWeek; }

int TimerSystem::GetYear(std::string_view time) {
  return static_cast<int>(std::chrono::year_month_day(DateOf(time)).year());
}

int TimerSystem::GetDayOfYear(std::string_view time) {
  const std::chrono::local_days newYear(std::chrono::year(GetYear(time)) / 1 / 1);
  return static_cast<int>((DateOf(time) - newYear).count()) + 1;
}

int TimerSystem::AddTimeTask(Lifetime owner, Callback callback, float delay, PETimeUnit unit, int count) {
  return AddUpdateTimeTask(std::move(owner), std::move(callback), {}, delay, unit, count);
}

int TimerSystem::AddUpdateTimeTask(Lifetime owner, Callback callback, UpdateCallback updateCallback,
                                   float delay, PETimeUnit unit, int count) {
  const int id = NextId();
  // destTime is worked out here, from the clock now plus the delay. It is a time on the game
  // clock, so setting the clock also shifts how long the task still waits.
  tasks_.push_back(std::make_shared<PETimeTask>(PETimeTask{
      id, std::move(owner), std::move(callback), std::move(updateCallback), ToSeconds(delay, unit), count}));
  return id;
}

bool TimerSystem::DeleteTimeTask(int id) {
  Task* task = FindTask(id);
  // Only ends the task. Its entry stays until the step's final erase, because a callback may
  // delete while FixedUpdate walks tasks_ by index.
  if (task) (*task)->owner = {};
  return task;
}

// The new task keeps the id, owner and place of the old one, but has no update callback. Its delay
// counts from now.
bool TimerSystem::ReplaceTimeTask(int id, Callback callback, float delay, PETimeUnit unit, int count) {
  Task* task = FindTask(id);
  if (!task) return false;
  *task = std::make_shared<PETimeTask>(
      PETimeTask{id, (*task)->owner, std::move(callback), {}, ToSeconds(delay, unit), count});
  return true;
}

void TimerSystem::FixedUpdate() {
  // Tasks that a callback adds lie beyond `count`, and so wait for the next step.
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
    // A copy of the pointer, since a callback that adds tasks may reallocate tasks_.
    const Task task = tasks_[i];
    if (!task->owner.Alive()) continue;
    if (const double left = task->destTime - GetTime(); left > 0) {
      if (task->updateCallback) Guarded([&] { task->updateCallback(left); });
      continue;
    }
    if (task->callback) Guarded(task->callback);
    // Counts from the time it was due, not from now, so repeats do not drift. Due at 100 with a
    // delay of 10, a task first reached at 125 is next due at 110.
    task->destTime += task->delayTime;
    if (task->count != kForever && --task->count <= 0) task->owner = {};
  }
  std::erase_if(tasks_, [](const Task& task) { return !task->owner.Alive(); });
  nowTime_ = GetTime();
}

TimerSystem::Task* TimerSystem::FindTask(int id) {
  for (Task& task : tasks_) {
    if (task->id == id && task->owner.Alive()) return &task;
  }
  return nullptr;
}

int TimerSystem::NextId() {
  do {
    // The remainder keeps lastId_ below INT_MAX, so adding 1 cannot overflow. After the wrap, ids
    // of live tasks are passed over.
    lastId_ = (lastId_ + 1) % INT_MAX;
  } while (FindTask(lastId_));
  return lastId_;
}

}  // namespace wuguan
