/*
 * Sends game events to the connected analytics service, each with the same basic data and one
 * number of its own. SendAd and SendMainLevel differ only in the names they pass to SendAnalysis,
 * which drops the event when no service is connected. The first play time and the user id are read
 * from the saves once, at construction, so a later change there does not show in the events.
 */
#include "online/analytics/AnalysisSystem.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/system/Log.h"
#include "engine/system/Seam.h"
#include "frame/kit/TimerSystem.h"
#include "frame/ui/PanelKit.h"
#include "online/analytics/IAnalytics.h"
#include "persistence/SaveSystem.h"

namespace wuguan {
namespace {

constexpr std::chrono::minutes kIdleTimeout{30};

}  // namespace

// strtoll gives 0 for a start time that is empty or not a number; the play time then counts from
// the clock's own zero.
AnalysisSystem::AnalysisSystem()
    : firstPlayTime_(
          static_cast<double>(std::strtoll(SaveSystem().LoadTime().StartTime.c_str(), nullptr, 10))),
      userID_(SaveSystem().LoadUser().userId) {
  // Plot code reports through the IPlotReport seam, which leads to SendMainLevel here.
  Seam<IPlotReport>::Connect(*this, scope_.Life());
}

AnalysisSystem& AnalysisSystem::Instance() { return Runtime::State<AnalysisSystem>(); }

void AnalysisSystem::InitializeServices() {
  if (IAnalytics* service = Seam<IAnalytics>::Get()) service->Initialize();
}

void AnalysisSystem::StartCollection() {
  IAnalytics* service = Seam<IAnalytics>::Get();
  if (!service) return;
  // The answer comes later, so the callback captures the service alone. Collection is switched on
  // only once the dependencies are known to be there.
  service->CheckDependencies([service](bool available) {
    if (!available) return Log::Info("统计初始化失败");
    service->SetCollectionEnabled(true);
    service->SetIdleTimeout(kIdleTimeout);
    Log::Info("统计初始化成功");
  });
}

void AnalysisSystem::SendAd(int position) const { SendAnalysis(AnalysisTypeAd, "position", position); }

void AnalysisSystem::SendMainLevel(int levelID) { SendAnalysis(AnalysisTypeMainLevel, "level_id", levelID); }

nlohmann::ordered_json AnalysisSystem::GetBasicalData() const {
  nlohmann::ordered_json data;
  // An unknown user is sent as null, so the member is present in every event.
  data["user_id"] = userID_ ? nlohmann::ordered_json(*userID_) : nlohmann::ordered_json();
  // Clamped as a double first, because converting one outside the range of int is undefined. A
  // clock set back gives a negative time: 100 - 160 is sent as -60.
  data["time"] =
      static_cast<int>(std::clamp<double>(TimerSystem::GetTime() - firstPlayTime_, INT_MIN, INT_MAX));
  data["honor_level"] = PanelKit::ReputationLevel();
  return data;
}

void AnalysisSystem::SendAnalysis(std::string_view type, std::string_view key, int value) const {
  IAnalytics* service = Seam<IAnalytics>::Get();
  if (!service) return;
  nlohmann::ordered_json data = GetBasicalData();
  data[std::string(key)] = value;
  service->CustomEvent(type, data);
  service->Flush();
}

}  // namespace wuguan
