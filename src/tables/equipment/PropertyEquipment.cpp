/*
 * Ties each piece to its suit and gathers the pairs of linked pieces, which MapFields() hands to
 * the asset.
 */
#include "tables/equipment/PropertyEquipment.h"

#include "tables/AssetFields.h"
#include "tables/SheetError.h"
#include "tables/equipment/PropertyEquipmentPackage.h"

namespace wuguan {

void PropertyEquipmentManager::Split(const std::vector<PropertyEquipmentPackage>& packages) {
  RowIndex links;
  for (int i = 0; i < Count(); ++i) {
    Row& piece = rows_[i];
    for (const PropertyEquipmentPackage& suit : packages) {
      // The loop runs on after a match, so the last suit that names the piece decides its SuitID.
      if (piece.ID() == suit.WuID() || piece.ID() == suit.YiID() || piece.ID() == suit.XieID()) {
        piece.SetSuitID(suit.ID());
      }
    }
    if (IsBlank(piece.HeCostID())) continue;
    // Two pieces with the same HeCostID stop the import.
    if (!links.Add(piece.HeCostID(), i)) throw SheetError(i, "HeCostID", "another piece has the same link");
    compoundType_.emplace_back(piece.HeCostID(), piece.ID());
  }
}

void PropertyEquipmentManager::MapFields(AssetFields& fields) { fields.Map("CompoundType", compoundType_); }

}  // namespace wuguan
