// Reaches the live disciples from the layers below them. It is unconnected until the roster has been built.
#pragma once

#include <string_view>
#include <vector>

#include "engine/system/Lifetime.h"
#include "persistence/values/DiscipleData.h"
#include "tables/TableSeams.h"

namespace wuguan {

class ILiveRoster : public IDiscipleLookup {
 public:
  virtual ~ILiveRoster() = default;
  // In roster order.
  virtual std::vector<Disciple*> GetDisciples() = 0;
  // A disciple's current record; null when no live disciple has that id.
  virtual const DiscipleData* FindDiscipleData(std::string_view id) = 0;
  // Copies of all current records, in roster order.
  virtual std::vector<DiscipleData> GetAllDiscipleDatas() = 0;
  virtual void RemoveDisciple(Disciple& disciple) = 0;
  // A daily reset has just stored these records. Each live disciple takes up the one with its id, or it would
  // write yesterday's travels and luck back.
  virtual void TakeUpDailyReset(const std::vector<DiscipleData>& records) = 0;
  // The clock is believed again: each live disciple's times that a wrong one left ahead come back.
  virtual void KeepTimesBehind(double now) = 0;
};

// The calls of ILiveRoster; they do nothing while it is unconnected.
struct LiveRoster {
  // Also serves ExcelSystem::GetDisciple.
  static void Connect(ILiveRoster& roster, const Lifetime& owner);

  static std::vector<Disciple*> GetDisciples();
  static Disciple* FindDisciple(std::string_view id);
  static const DiscipleData* FindDiscipleData(std::string_view id);
  static std::vector<DiscipleData> GetAllDiscipleDatas();
  static void RemoveDisciple(Disciple& disciple);
  static void TakeUpDailyReset(const std::vector<DiscipleData>& records);
  static void KeepTimesBehind(double now);
};

}  // namespace wuguan
