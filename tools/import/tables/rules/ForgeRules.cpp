// Equipment, its recipes and suits, and the mine that supplies it.

#include <fmt/core.h>

#include <set>

#include "import/tables/rules/Rules.h"
#include "tables/core/PropertyProperty.h"
#include "tables/equipment/PropertyEquipment.h"
#include "tables/equipment/PropertyEquipmentFrom.h"
#include "tables/equipment/PropertyEquipmentPackage.h"
#include "tables/equipment/PropertyEquipmentStar.h"
#include "tables/equipment/PropertyGodCraft.h"
#include "tables/mining/PropertyCaiKuang.h"
#include "tables/mining/PropertyCaiKuangBonus.h"
#include "tables/mining/PropertyMiBaoBonus.h"
#include "tables/mining/PropertyXunBaoBonus.h"

namespace wuguan {
namespace {

void Pieces(Checker& check) {
  const auto pieces = check.Of<PropertyEquipmentManager>({"HeCostID"});
  pieces.HasAtLeast(45);
  pieces.InRange({"ID"}, 1101, 1199);
  pieces.InRange({"Type"}, 1, 3);
  pieces.NotNegative({"Wai", "Nei", "Qing"});
  pieces.Positive({"Duration"});
  pieces.RefersTo({"HeCostID"}, pieces);
  check.RequireSprites(pieces, "PinZhi", "EquipmentPZ_");
  const auto items = check.Of<PropertyPropertyManager>();
  for (const auto& item : items) {
    items.Require(!IsEquipment(item.GetID()) || pieces->Find(item.ID()), item, "ID",
                  "PropertyEquipment.tsv has no such piece");
  }

  const auto stars = check.Of<PropertyEquipmentStarManager>();
  stars.HasExactly(5);
  stars.IdsCountUp();
  for (const std::string_view stat : {"WaiBai", "NeiBai", "QingBai"}) stars.Rises(stat);
}

void Recipes(Checker& check) {
  const auto recipes = check.Of<PropertyEquipmentFromManager>();
  recipes.HasForEach("EquipmentID", check.Of<PropertyEquipmentManager>(), 1);
  recipes.Positive({"PropertyCount"});
  std::set<std::string> mined;
  for (const auto& loot : check.Of<PropertyCaiKuangBonusManager>()) mined.insert(loot.PropertyID());
  for (const auto& loot : check.Of<PropertyXunBaoBonusManager>()) mined.insert(loot.PropertyID());
  for (const auto& loot : check.Of<PropertyMiBaoBonusManager>()) mined.insert(loot.PropertyID());

  std::set<std::pair<std::string, std::string>> seen;
  for (const auto& row : recipes) {
    recipes.Require(seen.emplace(row.EquipmentID(), row.PropertyID()).second, row, "PropertyID",
                    "the recipe has this material already");
    recipes.Require(mined.contains(row.PropertyID()), row, "PropertyID", "the mine never yields this");
  }
}

void Suits(Checker& check) {
  const auto pieces = check.Of<PropertyEquipmentManager>();
  const auto suits = check.Of<PropertyEquipmentPackageManager>();
  suits.HasAtLeast(15);
  suits.NotNegative({"WaiBai", "NeiBai", "QingBai"});
  int type = 0;
  for (const std::string_view slot : {"WuID", "YiID", "XieID"}) {
    ++type;
    suits.Unique(slot);
    for (const auto& [suit, id] : suits.Numbers(slot)) {
      const PropertyEquipment* piece = pieces->Find(id);
      suits.Require(piece && piece->GetType() == type, *suit, slot,
                    fmt::format("must be a piece of Type {}", type));
    }
  }
}

void Artefacts(Checker& check) {
  check.Of<PropertyGodCraftManager>({"Lucky", "WaiBai", "NeiBai", "QingBai", "LuckyGrowth", "WaiBaiGrowth",
                                     "NeiBaiGrowth", "QingBaiGrowth"});
}

void Mining(Checker& check) {
  const auto loot = check.Of<PropertyCaiKuangBonusManager>();
  const auto levels = check.Of<PropertyCaiKuangManager>();
  levels.HasAtLeast(10);
  levels.Rises("Exp");
  levels.Positive({"BonusCount"});
  levels.RefersTo({"BonusGroup"}, loot, "BonusGroup");
  loot.Weighs("Percent", "BonusGroup");

  const auto cells = check.Of<PropertyXunBaoBonusManager>();
  const auto treasures = check.Of<PropertyMiBaoBonusManager>();
  cells.Weighs("Percent");
  treasures.Weighs("Percent");
  check.RequireRewards(loot);
  check.RequireRewards(cells);
  check.RequireRewards(treasures);
  // Idle mining adds its loot up by item, which would melt several pieces into one.
  for (const auto& row : loot) {
    loot.Require(!IsEquipment(row.GetPropertyID()), row, "PropertyID", "equipment is never mining loot");
  }
}

}  // namespace

void CheckForge(Checker& check) {
  Pieces(check);
  Recipes(check);
  Suits(check);
  Artefacts(check);
  Mining(check);
}

}  // namespace wuguan
