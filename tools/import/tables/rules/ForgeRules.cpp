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

// HeCostID may be empty; where it is filled, it names another row of this same table. The id range
// is the one that kFamilies in CoreRules.cpp sets for equipment.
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
  // Looks from the items to the pieces: an item whose id marks it as equipment must have its row
  // in the equipment table.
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
  // A piece without a recipe is a fault: each needs at least one row here.
  recipes.HasForEach("EquipmentID", check.Of<PropertyEquipmentManager>(), 1);
  recipes.Positive({"PropertyCount"});
  check.AsksFor(recipes, {"PropertyID"});
  // The key is the pair of piece and material, so two pieces may share a material. When a pair
  // repeats, emplace adds nothing, and the second row gets the fault.
  std::set<std::pair<std::string, std::string>> seen;
  for (const auto& row : recipes) {
    recipes.Require(seen.emplace(row.EquipmentID(), row.PropertyID()).second, row, "PropertyID",
                    "the recipe has this material already");
  }
}

void Suits(Checker& check) {
  const auto pieces = check.Of<PropertyEquipmentManager>();
  const auto suits = check.Of<PropertyEquipmentPackageManager>();
  suits.HasAtLeast(15);
  suits.NotNegative({"WaiBai", "NeiBai", "QingBai"});
  // The order of the slots gives the Type: 1 for WuID, 2 for YiID and 3 for XieID. Reordering the
  // list would change what each slot accepts.
  int type = 0;
  for (const std::string_view slot : {"WuID", "YiID", "XieID"}) {
    ++type;
    // A piece can belong to one suit at most.
    suits.Unique(slot);
    for (const auto& [suit, id] : suits.Numbers(slot)) {
      const PropertyEquipment* piece = pieces->Find(id);
      // An id without a piece fails here as well, with the same message.
      suits.Require(piece && piece->GetType() == type, *suit, slot,
                    fmt::format("must be a piece of Type {}", type));
    }
  }
}

// The call is made for its effect on the checker: it excuses these columns from CheckEveryCell.
// The returned checks are not needed.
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
  // A level names a whole group of loot, and the chances are weighed inside that group. Cells and
  // treasures have no groups and are weighed as whole tables.
  levels.RefersTo({"BonusGroup"}, loot, "BonusGroup");
  loot.Weighs("Percent", "BonusGroup");

  const auto cells = check.Of<PropertyXunBaoBonusManager>();
  const auto treasures = check.Of<PropertyMiBaoBonusManager>();
  cells.Weighs("Percent");
  treasures.Weighs("Percent");
  check.RequireRewards(cells);
  check.RequireRewards(treasures);
  // This still lets a single piece of equipment through, which the loop below rules out for loot.
  check.RequireRewards(loot);
  // Idle mining adds its loot in bulk, as counts, so a piece would never reach the bag.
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
