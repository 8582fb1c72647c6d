#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/system/Lifetime.h"
#include "persistence/seams/PlotReport.h"

namespace wuguan {

// Reports advert rewards and plot progress to the analytics service.
class AnalysisSystem : public IPlotReport {
 public:
  static constexpr std::string_view AnalysisTypeAd = "vq_ad_reward";
  static constexpr std::string_view AnalysisTypeMainLevel = "vq_main_level";

  AnalysisSystem();
  static AnalysisSystem& Instance();

  // The two steps of start-up: the services themselves, then the measuring of usage.
  static void InitializeServices();
  static void StartCollection();

  void SendAd(int position) const;
  void SendMainLevel(int levelID) override;

 private:
  nlohmann::ordered_json GetBasicalData() const;
  void SendAnalysis(std::string_view type, std::string_view key, int value) const;

  double firstPlayTime_;
  std::optional<std::string> userID_;
  Scope scope_;
};

}  // namespace wuguan
