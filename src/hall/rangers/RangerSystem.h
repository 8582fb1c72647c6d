// The roster of hired rangers. Nobody is ever dismissed, so a pointer to one holds for the whole run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Routine.h"
#include "hall/rangers/IRanger.h"
#include "persistence/seams/LiveRangers.h"

namespace wuguan {

// The rangers by their ids in the table.
enum class RangerId {
  RuanHongLing = 1,  // collects money piles
  DuGuYi,            // guests are likelier to stay as trainees
  WuHeng,            // picks up garbage
  ShiTou,            // guests exercise once more
  LiuQingYin,        // guests start without being shown the manual
  LiuQingXu,         // guests pay more
  LingBaiYu,         // guests finish sooner
  HuZhenHai,         // opens the dig game
};

class RangerSystem final : public ILiveRangers {
 public:
  // The first call builds the rangers of the save.
  static RangerSystem& Instance();

  // Null unless hired.
  IRanger* GetRanger(int id) const;
  IRanger* GetRanger(RangerId id) const { return GetRanger(static_cast<int>(id)); }
  // Null unless hired and at work.
  IRanger* GetWorking(RangerId id) const;
  // True when the ranger is at work and one of its uses has been spent: its effect then applies.
  bool Spend(RangerId id) const;

  std::vector<IRanger*> GetRangers() override { return GetRangerList(); }
  std::vector<IRanger*> GetRangerList() const;
  std::vector<std::string> GetRangerSaveData() const;

  // Takes the price and adds the ranger. A lack of reputation or copper is told to the player.
  bool Hire(const PropertyXiaKe& row);
  // By the id as the table stores it. Null when it names no ranger; one who is hired already stays as is.
  IRanger* AddRanger(const std::string& id);

  Signal<IRanger&> Hired;

 private:
  void Load();
  Routine KeepTime();
  std::vector<RangerData> GetAllRangerDatas() override;
  void TakeUpDailyReset(const std::vector<RangerData>& records) override;
  void KeepTimesBehind(double now) override;

  // In hiring order.
  std::vector<std::unique_ptr<IRanger>> rangers_;
  bool loaded_ = false;
  Scope scope_;
};

}  // namespace wuguan
