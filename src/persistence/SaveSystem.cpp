#include "persistence/SaveSystem.h"

#include "engine/system/Log.h"
#include "engine/system/Runtime.h"
#include "engine/system/Seam.h"
#include "frame/kit/TimerSystem.h"
#include "persistence/Resets.h"
#include "persistence/store/KXSaveGame.h"
#include "tables/TableSeams.h"

namespace wuguan {
namespace {

// Made by a run's first facade. From then on the table lookups can ask what the player owns.
class OpenedSaves final : IOwnedFacilities, IOwnedManuals {
 public:
  OpenedSaves() {
    Seam<IOwnedFacilities>::Connect(*this, scope_.Life());
    Seam<IOwnedManuals>::Connect(*this, scope_.Life());
  }

 private:
  RowList<PropertySheShi> TopFacilities() const override {
    return SaveSystem().LiveBuilding().TopFacilities();
  }
  std::vector<std::string> OwnedManuals() const override { return SaveSystem().LiveBuilding().KungfuDatas; }

  Scope scope_;
};

}  // namespace

SaveSystem::SaveSystem() {
  if (Runtime::Find<OpenedSaves>()) return;
  KXSaveGame::Open();
  Runtime::Make<OpenedSaves>();
  Refresh();
}

void SaveSystem::Refresh() const {
  // A clock that may be wrong would give a reset that the real day has had already; the server's word is
  // awaited.
  if (!TimerSystem::Intance().Trusted()) return;
  TimeSave time = LoadTime();
  std::string now;
  if (!TimerSystem::NewDay(time.LastSaveTime, now)) return;

  EveryDayRefresh();
  if (const int week = TimerSystem::NewWeek(time.StartTime); week > time.WeekNum) {
    Log::Info("每周刷新，从第{0}周到{1}周", time.WeekNum, week);
    EveryWeekRefresh();
    time.WeekNum = week;
  }
  // Last, so that a reset which was cut short runs again.
  time.LastSaveTime = now;
  SaveTime(time);
}

void SaveSystem::EveryDayRefresh() const { RunDailyReset(*this); }

void SaveSystem::EveryWeekRefresh() const { RunWeeklyReset(*this); }

std::vector<std::string> SaveSystem::GetAllData(const std::string& accountId,
                                                const std::string& password) const {
  std::vector<std::string> entries = {accountId, password};
  for (const SaveFileText& file : KXSaveGame::ReadAllFiles()) {
    entries.push_back(file.Name + file.Text);
    Log::Info("{}打包完成", file.Name);
  }
  return entries;
}

}  // namespace wuguan
