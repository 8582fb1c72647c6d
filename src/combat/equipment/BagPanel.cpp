/*
 * Gathers the stored items into sorted stacks, then passes them and the forgeable equipment to one
 * scroll list as two consecutive runs. The list is built anew on each opening.
 */
#include "combat/equipment/BagPanel.h"

#include "combat/equipment/Ept_EquipmentCompound.h"
#include "frame/data/DataManager.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/rewards/Ept_PropertyGot.h"
#include "tables/ExcelSystem.h"

namespace wuguan {
namespace {

// The item table's order; an item that the table lacks comes first.
int SortKey(const PropertyType& stack) {
  const PropertyProperty* item = ExcelSystem::GetPropertyProperty(stack.PropertyID);
  return item ? item->GetID() : 0;
}

}  // namespace

REGISTER_SCREEN(BagPanel);

void BagPanel::ButtonAddListener() {
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

void BagPanel::OnOpen() {
  const DataManager data;
  std::vector<PropertyType> stacks;
  for (const auto& [id, count] : data.GetPropertiesData()) {
    PropertyType stack(id, count);
    if (stack.Num > 0) stacks.push_back(std::move(stack));
  }
  // Stable, so stacks with equal keys, such as those the table lacks with key 0, keep the order in
  // which they were read.
  std::ranges::stable_sort(stacks, {}, SortKey);
  Cells.Init({MoveScrollRect::Run<Ept_PropertyGot>(std::move(stacks)),
              MoveScrollRect::Run<Ept_EquipmentCompound>(Equipment::Forgeable())});
  // Counts both runs, so the text appears only when there are neither items nor equipment to show.
  Find("Text_Empty").SetActive(Cells.Count() == 0);
}

}  // namespace wuguan
