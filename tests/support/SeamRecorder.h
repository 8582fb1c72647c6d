// Stands at the far end of the saves' upward seams and keeps what it is told.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/system/Seam.h"
#include "persistence/seams/HallVisitors.h"
#include "persistence/seams/PlotReport.h"
#include "persistence/seams/RedPoints.h"
#include "persistence/seams/TaskCounter.h"
#include "persistence/seams/Unlocks.h"

namespace wuguan {

// Tests read the public lists; the overrides are private and reached through the seams'
// interfaces. scope_ is declared last and so destroyed first, while the lists that the overrides
// write to still exist.
class SeamRecorder : IRedPoints, ITaskCounter, IUnlocks, IHallVisitors, IPlotReport {
 public:
  SeamRecorder() {
    Seam<IRedPoints>::Connect(*this, scope_.Life());
    Seam<ITaskCounter>::Connect(*this, scope_.Life());
    Seam<IUnlocks>::Connect(*this, scope_.Life());
    Seam<IHallVisitors>::Connect(*this, scope_.Life());
    Seam<IPlotReport>::Connect(*this, scope_.Life());
  }

  // Each list keeps the order of arrival, repeats included.
  std::vector<RedPointTreeDetailType> dots;
  std::vector<TaskType> events;
  std::vector<std::pair<int, int>> reputationGains;
  std::vector<std::string> departedGuests;
  std::vector<int> plotLevelsLeft;

 private:
  void Refresh(RedPointTreeType, RedPointTreeDetailType detail, const std::string&) override {
    dots.push_back(detail);
  }
  // This call carries no detail, so it is noted as DiscipleZhenYi1 and looks the same in dots as a
  // Refresh with that detail.
  void RefreshDiscipleZhenYi(const std::string&) override {
    dots.push_back(RedPointTreeDetailType::DiscipleZhenYi1);
  }
  void AddMultPoint(const std::string&, RedPointTreeType, RedPointTreeMultType) override {}
  void RemoveMultPoint(const std::string&, RedPointTreeType, RedPointTreeMultType) override {}
  // Keeps the type and drops both numbers, so a test can count events but not check their amounts.
  void Refresh(TaskType type, int, int) override { events.push_back(type); }
  void ReputationRaised(int before, int after) override { reputationGains.emplace_back(before, after); }
  void RemoveSpecialGuest(const std::string& id) override { departedGuests.push_back(id); }
  void SendMainLevel(int level) override { plotLevelsLeft.push_back(level); }

  Scope scope_;
};

}  // namespace wuguan
