/*
 * Attaches each cell's component to its node, then sets the cells up. The constructor binds all
 * eight, so the references are good before Init runs. Init connects the panel to the seam before
 * it calls the cells' own Init, so that code run from there can already find the hall through
 * Current.
 */
#include "hall/scene/MainPanel.h"

#include "engine/system/Seam.h"
#include "hall/scene/cells/CastSwordMountainPanel.h"
#include "hall/scene/cells/CourtyardPanel.h"
#include "hall/scene/cells/EscortPanel.h"
#include "hall/scene/cells/MartialClubPanel.h"
#include "hall/scene/cells/PatriarchTemplePanel.h"
#include "hall/scene/cells/ScriptureLibraryPanel.h"
#include "hall/scene/cells/TigerHallPanel.h"
#include "hall/scene/cells/TownPanel.h"

namespace wuguan {

template <class Cell>
Cell& MainPanel::BindCell() const {
  // The node is looked up by the name of the class, so the two must be renamed together.
  return Find(TypeName<Cell>()).template Bind<Cell>();
}

MainPanel::MainPanel(Node node)
    : Component(std::move(node)),
      MartialClub(BindCell<MartialClubPanel>()),
      TigerHall(BindCell<TigerHallPanel>()),
      PatriarchTemple(BindCell<PatriarchTemplePanel>()),
      ScriptureLibrary(BindCell<ScriptureLibraryPanel>()),
      Courtyard(BindCell<CourtyardPanel>()),
      Town(BindCell<TownPanel>()),
      Escort(BindCell<EscortPanel>()),
      CastSwordMountain(BindCell<CastSwordMountainPanel>()) {}

MainPanel* MainPanel::Current() { return Seam<MainPanel>::Get(); }

void MainPanel::Init() {
  Seam<MainPanel>::Connect(*this, Life());
  for (IPanel* cell : Cells()) cell->Init();
}

std::vector<IPanel*> MainPanel::Cells() const { return Self().GetInChildren<IPanel>(); }

}  // namespace wuguan
