/*
 * Sells insight cards in two ways, from a saved list of offers and by a paid draw. Buying,
 * rerolling and drawing all go through Pay first, so a refused payment returns before anything is
 * granted, counted or saved. Nothing is kept here: the offers live in the save, and their rows are
 * looked up by id on each call.
 */
#include "combat/insight/ZhenyiShop.h"

#include "frame/data/DataManager.h"
#include "frame/ui/GameToolsSystem.h"
#include "persistence/SaveSystem.h"
#include "persistence/seams/TaskCounter.h"
#include "tables/ExcelSystem.h"
#include "tables/RandomSystem.h"
#include "tables/insight/PropertyZhenYi.h"
#include "tables/insight/PropertyZhenYiDraw.h"
#include "tables/insight/PropertyZhenYiShop.h"

namespace wuguan {

namespace {

// True only once the items are deducted. The item's row is needed just for its name in the toast.
bool Pay(const std::string& itemId, int count) {
  if (DataManager().DeductProperty(itemId, count)) return true;
  if (const PropertyProperty* item = ExcelSystem::GetPropertyProperty(itemId)) {
    GameToolsSystem::Tip(ExcelTextType::Lack, false, {item->Name()});
  }
  return false;
}

// Makes the cards up to `count` from the weighted pool, and hands them all over.
RowList<PropertyZhenYi> Deal(std::vector<std::string> ids, int count) {
  // A single draw brings no ids, so 1 is missing; a draw of ten brings the sure card, so 10 - 1 =
  // 9 come from the pool.
  const int missing = count - static_cast<int>(ids.size());
  for (const auto* row : RandomSystem::GetItemListRepe(PropertyZhenYiDrawManager::Load().GetPro(), missing)) {
    ids.push_back(row->ZhenYiD());
  }
  DataManager().AddZhenyi(ids);
  TaskCounter::Refresh(TaskType::DrawZhenYi, count);

  RowList<PropertyZhenYi> cards;
  for (const std::string& id : ids) {
    // The ids are already handed over; this only finds their rows to show, and leaves out an id
    // without one.
    if (const PropertyZhenYi* card = PropertyZhenYiManager::Load().Find(id)) cards.push_back(card);
  }
  return cards;
}

}  // namespace

RowList<PropertyZhenYiShop> ZhenyiShop::Offers() {
  const OthersSave others = SaveSystem().LoadOthers();
  RowList<PropertyZhenYiShop> offers;
  for (const std::string& id : others.ZhenYiShops) {
    if (const auto* offer = PropertyZhenYiShopManager::Load().Find(id)) offers.push_back(offer);
  }
  return offers;
}

bool ZhenyiShop::Reroll() {
  if (!Pay(ItemIdOf(PropertyPropertyType::ShuaXinLing), 1)) return false;
  SaveSystem().SaveOtherRefreshZhenyiShop();
  return true;
}

bool ZhenyiShop::Buy(const PropertyZhenYiShop& offer) {
  if (!Pay(offer.CostPropertyID(), offer.GetCost())) return false;
  TaskCounter::Refresh(TaskType::BuyZhenYi);
  DataManager().AddZhenyi(offer.ZhenYiD(), 1);
  SaveSystem().SaveOtherRemoveZhenyiShop(offer.ID());
  return true;
}

RowList<PropertyZhenYi> ZhenyiShop::DrawOnce() {
  if (!Pay(ItemIdOf(PropertyPropertyType::YuanBao), kOnePrice)) return {};
  return Deal({}, 1);
}

// Ten single draws would cost 10 * 20 = 200 YuanBao, so this is 20 cheaper.
RowList<PropertyZhenYi> ZhenyiShop::DrawTenTimes() {
  if (!Pay(ItemIdOf(PropertyPropertyType::YuanBao), kTenPrice)) return {};
  return Deal({RandomSystem::GetPropertyZhenYiGood()}, kTenCards);
}

}  // namespace wuguan
