/*
 * Sets up the temple and starts its farm plots and wine vats from the saved state. The PutIn
 * methods ignore a slot outside their range and otherwise bind a component to its node. The Change
 * methods hand a new row to a component that is already bound and do nothing on a slot without
 * one, so a slot has to be put in before it can be changed.
 */
#include "hall/scene/cells/PatriarchTemplePanel.h"

#include "disciples/prayer/LunvaleNiangPrayPanel.h"
#include "frame/ui/PanelKit.h"
#include "hall/scene/cells/Trans_MakeWine.h"
#include "hall/temple/Btn_pMakeWine.h"
#include "hall/temple/Farmland.h"
#include "hall/walkers/IMoveableArea.h"
#include "persistence/SaveSystem.h"

namespace wuguan {

void PatriarchTemplePanel::Init() {
  IPanel::Init();
  MoveableArea.Bind<Trans_PatriarchTempleMoveableArea>().Init();
  Find("Trans_MakeWine").Bind<Trans_MakeWine>().Init();
  ShowLockLevel(GameFunction::Prayer);
  OnClick("Position9", [] { PanelKit::OpenPanel<LunvaleNiangPrayPanel>(); });
}

void PatriarchTemplePanel::PutInFarmLand(int slot, const PropertySheShi& row) const {
  // Plots count from 1 after the earlier slots: if kSlotsBefore were 3, slot 5 would be plot 2.
  // The node goes by the slot, the save by the plot.
  const int plot = slot - FarmPlot::kSlotsBefore;
  if (plot < 1 || plot > OthersSave::kPlots) return;
  Slot(slot).Bind<Farmland>(plot, SaveSystem().LoadOthers().FarmlandTime(plot), row);
}

void PatriarchTemplePanel::PutInMakeWine(int slot, const PropertySheShi& row) const {
  if (slot < 1 || slot > OthersSave::kVats) return;
  const OthersSave save = SaveSystem().LoadOthers();
  Slot(slot).Bind<Btn_pMakeWine>(slot, save.MakeWineTime(slot), save.MakeWineID(slot), row);
}

void PatriarchTemplePanel::ChangeFarmLandInformation(int slot, const PropertySheShi& row) const {
  if (auto* plot = Slot(slot).Get<Farmland>()) plot->SetSheshi(row);
}

void PatriarchTemplePanel::ChangeMakeWineInformation(int slot, const PropertySheShi& row) const {
  if (auto* vat = Slot(slot).Get<Btn_pMakeWine>()) vat->SetSheshi(row);
}

}  // namespace wuguan
