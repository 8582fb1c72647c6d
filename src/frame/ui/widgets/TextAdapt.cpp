/*
 * Writes a price and colours it by whether the player's stock covers it; a kind is first turned
 * into its item id. The colour is settled at the call, so show the price again when the stock
 * changes.
 */
#include "frame/ui/widgets/TextAdapt.h"

#include "frame/data/DataManager.h"
#include "frame/ui/GameToolsSystem.h"
#include "tables/ExcelSystem.h"

namespace wuguan {

void TextAdapt::Show(PropertyPropertyType kind, int num, bool black) const {
  Show(ItemIdOf(kind), num, black);
}

void TextAdapt::Show(const std::string& id, int num, bool black) const {
  const bool enough = DataManager().PropertyEnough(id, num);
  Text.SetColor(black ? GameToolsSystem::CostColorBlack(enough) : GameToolsSystem::CostColorWhite(enough));
  Text.Format(num);
}

}  // namespace wuguan
