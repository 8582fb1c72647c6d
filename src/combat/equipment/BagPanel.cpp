#include "combat/equipment/BagPanel.h"

#include "combat/equipment/Ept_EquipmentCompound.h"
#include "frame/data/DataManager.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/Tools.h"

namespace wuguan {

REGISTER_SCREEN(BagPanel);

void BagPanel::ButtonAddListener() {
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

void BagPanel::OnOpen() {
  FactoryManager::RecycleAllChild(Content);
  const DataManager data;
  for (const auto& [id, count] : data.GetPropertiesData()) {
    const PropertyType stack(id, count);
    if (stack.Num > 0) FactoryManager::GetTemplateScriptSync<Ept_PropertyGot>(Content).Init(stack);
  }
  Tools::Order<Ept_PropertyGot>(&Ept_PropertyGot::Index1, Content);
  for (const Equipment& piece : Equipment::Forgeable()) {
    FactoryManager::GetTemplateScriptSync<Ept_EquipmentCompound>(Content).Init(piece);
  }
  Find("Text_Empty").SetActive(Content.ChildCount() == 0);
}

}  // namespace wuguan
