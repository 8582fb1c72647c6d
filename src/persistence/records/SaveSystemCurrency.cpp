/*
 * Each change loads the whole currency record, edits it and writes it back, so nothing is held in
 * memory between calls.
 */
#include "persistence/records/SaveSystemCurrency.h"

#include "engine/system/Log.h"
#include "frame/kit/TimerSystem.h"
#include "persistence/records/ListEdits.h"
#include "persistence/seams/TreasureBowlDisplay.h"
#include "persistence/store/RecordFile.h"

namespace wuguan {

CurrencySave SaveSystemCurrency::LoadCurrency() const {
  auto save = LoadRecord<CurrencySave>();
  // A file with four tiers gets two more, both true, so that every tier below kShopTiers can be
  // indexed. A longer list is not cut.
  PadTo(save.FirstYuanBaoPay, CurrencySave::kShopTiers, true);
  return save;
}

void SaveSystemCurrency::SaveCurrency(const CurrencySave& save) const { SaveRecord(save); }

void SaveSystemCurrency::SaveCurrencyOpenJuBaoPeng() const {
  // The default start of 0 lies below kEarliestBowlStart and counts as not started; a running bowl
  // keeps its start time.
  if (LoadCurrency().JubaopengStarted()) return;
  SaveCurrencyJuBaoPeng(TimerSystem::GetTime());
  TreasureBowlDisplay::Refresh();
}

void SaveSystemCurrency::SaveCurrencyJuBaoPeng(double jubaopengStartTime) const {
  ChangeRecord(LoadCurrency(), [&](CurrencySave& save) { save.JubaopengStartTime = jubaopengStartTime; });
}

int SaveSystemCurrency::SaveCurrencyFreeYuanBaoTimeDeduct() const {
  CurrencySave save = LoadCurrency();
  // At 0 this stores and returns -1.
  AddTo(save.FreeYuanBaoTime, -1);
  SaveCurrency(save);
  return save.FreeYuanBaoTime;
}

void SaveSystemCurrency::SaveCurrencyFirstYuanBaoPayFalse(int index) const {
  ChangeRecord(LoadCurrency(), [index](CurrencySave& save) {
    // The log names tiers from 1, so index 0 appears as 1.
    if (!save.FirstYuanBaoPay.at(index)) Log::Error("出现首次充值多次发生,目标重置段位{0}", index + 1);
    save.FirstYuanBaoPay.at(index) = false;
  });
}

}  // namespace wuguan
