#include "frame/ui/rewards/Ept_Good.h"

#include "frame/data/DataManager.h"
#include "frame/ui/GameToolsSystem.h"
#include "tables/equipment/PropertyEquipmentFrom.h"

namespace wuguan {

void Ept_Good::Init(const PropertyType& cost) const {
  Cell.Init(cost);
  const bool enough = DataManager().PropertyEnough(cost.PropertyID, cost.Num);
  // What is owned beside what is needed, so that a red count says how far there is to go.
  Cell.Text_PropertyNum.SetText(
      FixedText("Common.Share", DataManager().GetPropertyNum(cost.PropertyID), cost.Num));
  Cell.Text_PropertyNum.SetColor(GameToolsSystem::CostColorBlack(enough));
}

void Ept_Good::Init(const PropertyEquipmentFrom& recipeLine) const { Init(recipeLine.Stack()); }

}  // namespace wuguan
