/*
 * Prices a disciple's next level or realm and carries out the purchase. The file-local helpers
 * work out costs and caps in silence, so the static Can methods can use them without a toast,
 * while the Check and Buy methods pass the same answers through Require, which toasts. A purchase
 * checks the cap, then takes the price, then raises the disciple.
 */
#include "disciples/growth/DiscipleGrowth.h"

#include "disciples/roster/Disciple.h"
#include "frame/data/DataManager.h"
#include "frame/ui/GameToolsSystem.h"
#include "tables/disciples/PropertyDiZiKongfuJingJie.h"
#include "tables/disciples/PropertyDiZiKongfuLevel.h"
#include "tables/skills/PropertyWuXing.h"

namespace wuguan {

namespace {

bool Require(bool met, ExcelTextType refusal) {
  if (!met) GameToolsSystem::Tip(refusal);
  return met;
}

int LevelCostOf(const Disciple& disciple) {
  const auto* level = PropertyDiZiKongfuLevelManager::Load().Find(disciple.Level());
  return level ? level->GetExp() : 0;
}

// An empty cost means that there is no further realm row or that the disciple has no element.
// CheckRealmCap and CanBuyRealm both read it as "cannot be raised".
PropertyType RealmCostOf(const Disciple& disciple) {
  const auto* next = PropertyDiZiKongfuJingJieManager::Load().At(disciple.Realm());
  const PropertyWuXing* element = disciple.GetWuXing();
  return next && element ? PropertyType(element->StarUpPropertyID(), next->GetMaterialNum()) : PropertyType();
}

// The level table's row count is the cap: with 60 rows, level 59 may still rise and level 60 may
// not.
bool BelowLevelCap(const Disciple& disciple) {
  return disciple.Level() < PropertyDiZiKongfuLevelManager::Load().Count();
}

}  // namespace

int DiscipleGrowth::LevelCost() const { return LevelCostOf(disciple_); }

PropertyType DiscipleGrowth::RealmCost() const { return RealmCostOf(disciple_); }

bool DiscipleGrowth::CanBuyLevel(const Disciple& disciple) {
  return BelowLevelCap(disciple) &&
         DataManager().PropertyEnough(PropertyPropertyType::DiZiJingYan, LevelCostOf(disciple));
}

bool DiscipleGrowth::CanBuyRealm(const Disciple& disciple) {
  const PropertyType cost = RealmCostOf(disciple);
  return !cost.IsEmpty() && DataManager().PropertyEnough(cost.PropertyID, cost.Num);
}

bool DiscipleGrowth::CheckLevelCap() const {
  return Require(BelowLevelCap(disciple_), ExcelTextType::OverLevel);
}

bool DiscipleGrowth::CheckRealmCap() const {
  return Require(!RealmCost().IsEmpty(), ExcelTextType::OverJingJie);
}

bool DiscipleGrowth::BuyLevel() const {
  // The && stops at the cap, so nothing is deducted there and only one of the two refusals is
  // toasted.
  const bool paid =
      CheckLevelCap() && Require(DataManager().DeductProperty(PropertyPropertyType::DiZiJingYan, LevelCost()),
                                 ExcelTextType::LackExp);
  if (paid) disciple_.UpdateLevel();
  return paid;
}

bool DiscipleGrowth::BuyRealm() const {
  const PropertyType cost = RealmCost();
  // The cost may be empty here; the cap check in front keeps an empty one from reaching
  // DeductProperty.
  const bool paid = CheckRealmCap() && Require(DataManager().DeductProperty(cost.PropertyID, cost.Num),
                                               ExcelTextType::LackSuiPian);
  if (paid) disciple_.UpdateJingJie();
  return paid;
}

}  // namespace wuguan
