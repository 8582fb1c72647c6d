#include "standin/AnalyticsLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <nlohmann/json.hpp>

#include "engine/system/Log.h"
#include "engine/system/Seam.h"
#include "frame/kit/ActionSystem.h"

namespace wuguan {

AnalyticsLog::AnalyticsLog() { Seam<IAnalytics>::Connect(*this, scope_.Life()); }

void AnalyticsLog::Initialize() { folder_ = Runtime::Current().DataFolder(); }

void AnalyticsLog::CheckDependencies(std::function<void(bool)> answer) {
  ActionSystem::Instance().EnqueueAllActionPerFrame(
      [answer = std::move(answer), available = !folder_.empty()] { answer(available); });
}

void AnalyticsLog::SetCollectionEnabled(bool enabled) { CustomEvent("collection", {{"enabled", enabled}}); }

void AnalyticsLog::SetIdleTimeout(std::chrono::minutes timeout) {
  CustomEvent("idle_timeout", {{"minutes", timeout.count()}});
}

void AnalyticsLog::CustomEvent(std::string_view name, const nlohmann::ordered_json& values) {
  const nlohmann::ordered_json line{{"event", name}, {"values", values}};
  unflushed_ += line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

void AnalyticsLog::Flush() {
  if (folder_.empty()) return;
  const std::filesystem::path file = folder_ / kFile;
  std::error_code failure;
  const std::uintmax_t size = std::filesystem::file_size(file, failure);
  if (!failure && size + unflushed_.size() > kMaxBytes) {
    std::filesystem::rename(file, folder_ / kOlderFile, failure);
  }
  // An older file that an earlier version left readable by all is closed up as well.
  using std::filesystem::perms;
  std::filesystem::permissions(folder_ / kOlderFile, perms::owner_read | perms::owner_write, failure);
  if (!Append(file, std::exchange(unflushed_, {}))) Log::Error("无法写入 {}", file.string());
}

// The events carry the player's id, so the log is the owner's alone, like the saves; a log that an older
// version left readable is closed up too.
bool AnalyticsLog::Append(const std::filesystem::path& file, std::string_view lines) {
  constexpr mode_t kOwnerOnly = 0600;
  const int out = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, kOwnerOnly);
  if (out < 0) return false;
  bool written = ::fchmod(out, kOwnerOnly) == 0;
  while (written && !lines.empty()) {
    const ssize_t count = ::write(out, lines.data(), lines.size());
    if (count < 0 && errno == EINTR) continue;
    written = count > 0;
    if (written) lines.remove_prefix(static_cast<std::size_t>(count));
  }
  return ::close(out) == 0 && written;
}

}  // namespace wuguan
