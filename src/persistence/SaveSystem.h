// The one entry to the saved progress, made on the spot: `SaveSystem().LoadOthers()`. Each record's
// operations are declared by its own part in records/. A change is written at once; a write that fails throws
// and leaves the old file.
#pragma once

#include <string>
#include <vector>

#include "persistence/records/SaveSystemBuilding.h"
#include "persistence/records/SaveSystemCurrency.h"
#include "persistence/records/SaveSystemDisciple.h"
#include "persistence/records/SaveSystemEvent.h"
#include "persistence/records/SaveSystemFuBen.h"
#include "persistence/records/SaveSystemMine.h"
#include "persistence/records/SaveSystemOthers.h"
#include "persistence/records/SaveSystemProperty.h"
#include "persistence/records/SaveSystemRanger.h"
#include "persistence/records/SaveSystemSetting.h"
#include "persistence/records/SaveSystemTask.h"
#include "persistence/records/SaveSystemTime.h"
#include "persistence/records/SaveSystemUser.h"
#include "persistence/records/SaveSystemZhangMen.h"

namespace wuguan {

class SaveSystem : public SaveSystemBuilding,
                   public SaveSystemCurrency,
                   public SaveSystemDisciple,
                   public SaveSystemEvent,
                   public SaveSystemFuBen,
                   public SaveSystemMine,
                   public SaveSystemOthers,
                   public SaveSystemProperty,
                   public SaveSystemRanger,
                   public SaveSystemSetting,
                   public SaveSystemTask,
                   public SaveSystemTime,
                   public SaveSystemUser,
                   public SaveSystemZhangMen {
 public:
  using BuildingSave = wuguan::BuildingSave;
  using CurrencySave = wuguan::CurrencySave;
  using DiscipleSave = wuguan::DiscipleSave;
  using EventSave = wuguan::EventSave;
  using FuBenSave = wuguan::FuBenSave;
  using MineSave = wuguan::MineSave;
  using OthersSave = wuguan::OthersSave;
  using PropertySave = wuguan::PropertySave;
  using RangerSave = wuguan::RangerSave;
  using SettingSave = wuguan::SettingSave;
  using TaskSave = wuguan::TaskSave;
  using TimeSave = wuguan::TimeSave;
  using UserSave = wuguan::UserSave;
  using ZhangMenSava = wuguan::ZhangMenSava;

  // The first one of a run calls Refresh, so that nobody reads yesterday's records.
  SaveSystem();

  // Runs the resets that are due: one of each at most, however long the player was away. Nothing while the
  // clock is not believed; the connection calls it again once it is.
  void Refresh() const;
  void EveryDayRefresh() const;
  void EveryWeekRefresh() const;

  // The account client's upload: the two credentials, then each file's name followed by its encoded text.
  std::vector<std::string> GetAllData(const std::string& accountId, const std::string& password) const;
};

}  // namespace wuguan
