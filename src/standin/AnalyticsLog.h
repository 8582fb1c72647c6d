#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/system/Lifetime.h"
#include "online/analytics/IAnalytics.h"

namespace wuguan {

// Stands in for the analytics services: events become JSON lines in the data folder, and nothing leaves the
// machine. A full file replaces the one older file that is kept.
class AnalyticsLog : public IAnalytics {
 public:
  static constexpr char kFile[] = "analytics.jsonl";
  static constexpr char kOlderFile[] = "analytics.older.jsonl";
  static constexpr std::uintmax_t kMaxBytes = 64 * 1024;

  // Connects itself as the run's analytics service.
  AnalyticsLog();

  void Initialize() override;
  void CheckDependencies(std::function<void(bool available)> answer) override;
  void SetCollectionEnabled(bool enabled) override;
  void SetIdleTimeout(std::chrono::minutes timeout) override;
  void CustomEvent(std::string_view name, const nlohmann::ordered_json& values) override;
  void Flush() override;

 private:
  static bool Append(const std::filesystem::path& file, std::string_view lines);

  std::filesystem::path folder_;
  std::string unflushed_;
  Scope scope_;
};

}  // namespace wuguan
