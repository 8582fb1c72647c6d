/*
 * Puts items, facilities, manuals, equipment, disciples and rangers behind one facade. The
 * overloads that take a kind or an encoded number translate their arguments and pass them to the
 * forms that take an id and a plain number. Items go to the item store, except that AddProperty
 * sends equipment ids to the bag, which is made when first needed. The bowl's income is worked out
 * from the time gone by whenever it is asked for.
 */
#include "frame/data/DataManager.h"

#include "frame/data/ItemDots.h"
#include "frame/data/ItemGroup.h"
#include "frame/kit/TimerSystem.h"
#include "persistence/SaveSystem.h"
#include "persistence/records/ListEdits.h"
#include "persistence/seams/LiveRangers.h"
#include "persistence/seams/LiveRoster.h"
#include "persistence/seams/RedPoints.h"
#include "persistence/store/RecordJson.h"
#include "tables/ExcelSystem.h"
#include "tables/facilities/PropertySheShi.h"
#include "tables/reputation/PropertyHonorLevel.h"

namespace wuguan {
namespace {

constexpr int kSecondsPerMinute = 60;

}  // namespace

int DataManager::GetPropertyNum(PropertyPropertyType kind) const { return GetPropertyNum(ItemIdOf(kind)); }

void DataManager::AddProperty(const std::string& id, int num) const {
  // Lists of stacks come through this check too, one stack at a time, so a mixed reward may hold
  // both items and equipment.
  if (GroupOfItem(id) == ItemGroup::Equipment) return AddEuipment({id});
  items_.AddProperty(id, num);
}

void DataManager::AddProperty(PropertyPropertyType kind, int num) const { AddProperty(ItemIdOf(kind), num); }

void DataManager::AddProperty(PropertyPropertyType kind, const Encoded& num) const {
  AddProperty(kind, DataEncryptManager::StringToIntDecoder(num));
}

void DataManager::AddProperty(const std::vector<PropertyType>& stacks) const {
  for (const PropertyType& stack : stacks) AddProperty(stack);
}

bool DataManager::DeductProperty(PropertyPropertyType kind, int num) const {
  return DeductProperty(ItemIdOf(kind), num);
}

bool DataManager::DeductProperty(PropertyPropertyType kind, const Encoded& num) const {
  return DeductProperty(kind, DataEncryptManager::StringToIntDecoder(num));
}

void DataManager::AddReputation(int amount) const {
  // The new total is stored before the dots are refreshed, so a check that reads the reputation
  // finds it.
  AddProperty(PropertyPropertyType::WuGuanShengWang, amount);
  RedPoints::Refresh(RedPointTreeType::ZhangMen, RedPointTreeDetailType::ZhangMenTalentPoint);
  RefreshPurchaseDots();
}

void DataManager::AddReputation(const Encoded& amount) const {
  AddReputation(DataEncryptManager::StringToIntDecoder(amount));
}

void DataManager::AddZhenyi(const std::vector<std::string>& ids) const {
  std::vector<PropertyType> cards;
  // An id that occurs twice gives two stacks of one, not one stack of two.
  for (const std::string& id : ids) cards.emplace_back(id, 1);
  items_.AddProperties(cards);
}

// Pays for whole minutes only, but reports the exact seconds. With 30 a minute and a limit of 120
// minutes, 150 seconds give 60 money, and three hours are cut to 7200 seconds and give 3600.
DataManager::BowlIncome DataManager::GetJubaopengMoney() const {
  const CurrencySave currency = SaveSystem().LoadCurrency();
  if (!currency.JubaopengStarted()) return {};

  int perMinute = 0;
  for (const PropertySheShi* facility : GetTopBuildingStr()) AddTo(perMinute, facility->GetGuaJiGet());
  const double limit =
      PropertyHonorLevelManager::Load().GetHonorLevel(GetReputation()).GetTongQianTime() * kSecondsPerMinute;
  // The lower bound covers a clock that stands before the start time, which would otherwise give a
  // negative income.
  const double seconds = std::clamp(TimerSystem::GetTime() - currency.JubaopengStartTime, 0.0, limit);
  const auto minutes = static_cast<std::int64_t>(seconds / kSecondsPerMinute);
  // The product is formed in 64 bits, because a high rate over a long time could overflow an int
  // before it is clamped.
  return {ClampToInt(perMinute * minutes), seconds};
}

std::vector<Disciple*> DataManager::GetDisciple() const { return LiveRoster::GetDisciples(); }

void DataManager::RemoveDisciple(Disciple& disciple) const { LiveRoster::RemoveDisciple(disciple); }

std::vector<IRanger*> DataManager::GetRangers() const { return LiveRangers::GetRangers(); }

std::vector<std::string> DataManager::GetRangerSaveData() const {
  std::vector<std::string> texts;
  for (const RangerData& ranger : LiveRangers::GetAllRangerDatas()) texts.push_back(ToJson(ranger));
  return texts;
}

// While the first store is being built, bag_ is still empty, so a call that comes back here makes
// a store of its own instead of using a half-made one. Later calls reuse the stored one and
// deliver nothing.
const EquipmentData& DataManager::Bag() const {
  // Made apart from the member, because delivering a cast can call back into this very facade.
  if (!bag_) bag_ = EquipmentData();
  return *bag_;
}

}  // namespace wuguan
