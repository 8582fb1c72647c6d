#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/system/WorkScope.h"

namespace wuguan {

// The developer's log. Any thread may write to it.
class Log {
 public:
  enum class Level {
    Info,
    // Something went wrong that the game is written to survive: a damaged save, a lost server.
    Error,
    // A defect of the game itself: an uncaught exception, a missing asset or child. Fails a playtest.
    Fault,
  };

  struct Line {
    Level level;
    std::string text;
  };
  using Sink = std::function<void(const Line&)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Info, fmt::format(pattern, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Error, fmt::format(pattern, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Fault(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Fault, fmt::format(pattern, std::forward<Args>(args)...));
  }
  static void Write(Level level, std::string text);

  // Sends lines to `sink`, or to standard error when it is empty. Returns the sink that it replaces.
  static Sink SetSink(Sink sink);
  // The latest lines, oldest first.
  static std::vector<Line> Recent();
};

// The system's refusals that no program can prevent: a full or read-only disk, a file out of reach.
inline bool RefusedBySystem(const std::error_code& code) {
  constexpr int kRefusals[] = {ENOSPC, EFBIG, EDQUOT, EROFS, EACCES, EPERM, EIO, EMFILE, ENFILE};
  return std::ranges::any_of(kRefusals, [&code](int refusal) { return code == std::errc(refusal); });
}

// Logs an exception that reached the main loop. A refusal of the system is no defect of the game; what it
// cost is told elsewhere.
inline void LogUncaught(const std::exception& failure) {
  const auto* refusal = dynamic_cast<const std::system_error*>(&failure);
  if (refusal && RefusedBySystem(refusal->code())) {
    Log::Error("系统拒绝了操作：{}", failure.what());
  } else {
    Log::Fault("未处理的异常：{}", failure.what());
  }
}

// Runs a callback for the main loop: an exception is logged and the game goes on. False if one was raised.
// The outermost one is one piece of work: what it changes in the saves is kept together.
template <class Callback>
bool Guarded(Callback&& callback) {
  const WorkScope work;
  try {
    callback();
    return true;
  } catch (const std::exception& failure) {
    LogUncaught(failure);
    return false;
  }
}

}  // namespace wuguan
