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

}  // namespace

int DiscipleGrowth::LevelCost() const {
  const auto* level = PropertyDiZiKongfuLevelManager::Load().Find(disciple_.Level());
  return level ? level->GetExp() : 0;
}

PropertyType DiscipleGrowth::RealmCost() const {
  const auto* next = PropertyDiZiKongfuJingJieManager::Load().At(disciple_.Realm());
  const PropertyWuXing* element = disciple_.GetWuXing();
  return next && element ? PropertyType(element->StarUpPropertyID(), next->GetMaterialNum()) : PropertyType();
}

bool DiscipleGrowth::CheckLevelCap() const {
  return Require(disciple_.Level() < PropertyDiZiKongfuLevelManager::Load().Count(),
                 ExcelTextType::OverLevel);
}

bool DiscipleGrowth::CheckRealmCap() const {
  return Require(!RealmCost().IsEmpty(), ExcelTextType::OverJingJie);
}

bool DiscipleGrowth::BuyLevel() const {
  const bool paid =
      CheckLevelCap() && Require(DataManager().DeductProperty(PropertyPropertyType::DiZiJingYan, LevelCost()),
                                 ExcelTextType::LackExp);
  if (paid) disciple_.UpdateLevel();
  return paid;
}

bool DiscipleGrowth::BuyRealm() const {
  const PropertyType cost = RealmCost();
  const bool paid = CheckRealmCap() && Require(DataManager().DeductProperty(cost.PropertyID, cost.Num),
                                               ExcelTextType::LackSuiPian);
  if (paid) disciple_.UpdateJingJie();
  return paid;
}

}  // namespace wuguan
