#include "standin/AnalyticsLog.h"

#include <fstream>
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
  std::ofstream out(file, std::ios::app | std::ios::binary);
  if (!(out << std::exchange(unflushed_, {}) << std::flush)) Log::Error("无法写入 {}", file.string());
}

}  // namespace wuguan
