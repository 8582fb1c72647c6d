// The one entry to the saved progress: `SaveSystem().LoadOthers()`.
#pragma once

#include "persistence/records/SaveSystemBuilding.h"
#include "persistence/records/SaveSystemCurrency.h"
#include "persistence/records/SaveSystemOthers.h"
#include "persistence/records/SaveSystemRanger.h"
#include "persistence/records/SaveSystemSetting.h"
#include "persistence/records/SaveSystemUser.h"
#include "persistence/records/SaveSystemZhangMen.h"

namespace wuguan {

class SaveSystem : public SaveSystemBuilding,
                   public SaveSystemCurrency,
                   public SaveSystemOthers,
                   public SaveSystemRanger,
                   public SaveSystemSetting,
                   public SaveSystemUser,
                   public SaveSystemZhangMen {
 public:
  using BuildingSave = wuguan::BuildingSave;
  using CurrencySave = wuguan::CurrencySave;
  using OthersSave = wuguan::OthersSave;
  using RangerSave = wuguan::RangerSave;
  using SettingSave = wuguan::SettingSave;
  using UserSave = wuguan::UserSave;
  using ZhangMenSava = wuguan::ZhangMenSava;

  SaveSystem();
};

}  // namespace wuguan
