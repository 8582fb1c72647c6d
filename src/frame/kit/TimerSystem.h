#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/system/Lifetime.h"

namespace wuguan {

enum class PETimeUnit { Second, Minute, Hour, Day };

// The game clock, in seconds since the Unix epoch, and the scheduler of timed tasks.
// The clock starts from the device's and is set by every reply of the server.
class TimerSystem {
 public:
  using Callback = std::function<void()>;
  using UpdateCallback = std::function<void(double secondsLeft)>;
  // As a task's count: repeat until it is deleted or its owner ends.
  static constexpr int kForever = 0;

  TimerSystem();
  static TimerSystem& Intance();
  // Starts the clock and the scheduler, unless they are running.
  static void InitTimerSys() { Intance(); }

  static double GetTime();
  // The clock at the end of the last fixed step.
  static double NowTime() { return Intance().nowTime_; }
  // The clock rounded to whole seconds: the stored form of every time.
  static std::string GetTimeStr();
  void SetTime(std::int64_t seconds);

  // Whether the clock may be believed: what it says is stored, and decides the daily resets. The device's own
  // clock is believed only where it is authoritative; a server's reading only when it agrees with the clock
  // as it ran, which is a confirmed reading advanced by real time.
  bool Trusted() const { return trusted_; }
  // Sets the clock from a server's reading. A reading that jumps is held back, and the clock runs on
  // unbelieved, until the next one agrees with it: so a single wrong reading is never stored nor counted
  // from. One that agrees with the clock as it runs is taken and believed at once. True when the clock is now
  // believed.
  bool TakeServerTime(std::int64_t seconds);
  // How far apart two readings may lie and still agree.
  static constexpr double kAgreement = 300;

  // Calendar questions about a stored time, in the device's zone. An empty text stands for now.
  static std::chrono::local_seconds GetDateTime(std::string_view time);
  // How many midnights have passed since `time`; negative when it lies on a later date.
  static int DayOffset(std::string_view time);
  // Also true for an empty text. `newTime` becomes the time now.
  static bool NewDay(std::string_view time, std::string& newTime);
  // Whole weeks since the day of `time`.
  static int NewWeek(std::string_view time);
  static int GetYear(std::string_view time);
  static int GetDayOfYear(std::string_view time);

  // Each returns the task's id. A task that is late catches up by one run a step.
  int AddTimeTask(Lifetime owner, Callback callback, float delay, PETimeUnit unit = PETimeUnit::Second,
                  int count = 1);
  int AddUpdateTimeTask(Lifetime owner, Callback callback, UpdateCallback updateCallback, float delay,
                        PETimeUnit unit = PETimeUnit::Second, int count = 1);
  // Both are false when no task has the id.
  bool DeleteTimeTask(int id);
  bool ReplaceTimeTask(int id, Callback callback, float delay, PETimeUnit unit = PETimeUnit::Second,
                       int count = 1);

 private:
  struct PETimeTask {
    int id;
    Lifetime owner;
    Callback callback;
    UpdateCallback updateCallback;
    float delayTime;
    int count;
    double destTime = GetTime() + delayTime;
  };
  // Shared, so that a task outlives a callback that deletes or replaces it.
  using Task = std::shared_ptr<PETimeTask>;

  void FixedUpdate();
  Task* FindTask(int id);
  int NextId();

  double startTime_ = 0;
  double startRealtime_ = 0;
  double nowTime_ = 0;
  int lastId_ = 0;
  bool trusted_ = false;
  // The last reading that jumped, and the real time when it came.
  std::optional<std::pair<double, double>> heldReading_;
  std::vector<Task> tasks_;
  Scope scope_;
};

}  // namespace wuguan
