/*
 * Lays out the hall's cells and the separators between them for the window's shape, then sets the
 * interface's resolution and rescans the paths.
 */
#include "hall/scene/CanvasAdapt.h"

#include "engine/scene/Stage.h"
#include "frame/ui/CanvasFit.h"
#include "frame/ui/UIRoot.h"
#include "hall/scene/IPanel.h"
#include "hall/walkers/PathfindingSystem.h"

namespace wuguan {

void CanvasAdapt::Adapt(const MainPanel& hall) {
  const CanvasFit fit(Stage::Current().WindowSize());
  const auto centreOf = [&](PanelPos cell) { return fit.AreaPosition(cell.X, cell.Y); };
  for (const IPanel* cell : hall.Cells()) {
    cell->Self().SetPosition(centreOf(cell->Pos));
    cell->BackGround.SetSize(fit.AreaSize());
  }

  const auto separate = [&](const Node& separator, PanelPos one, PanelPos other) {
    separator.SetSize({separator.Size().x, fit.AreaSize().y});
    // Halfway between the centres of the two cells: centres at 0 and 800 put it at 400. Width and
    // height above the floor are kept.
    separator.SetX((centreOf(one).x + centreOf(other).x) / 2);
  };
  separate(hall.Image_Rap_MT, kMainHallCell, kTigerHallCell);
  separate(hall.Image_Rap_TP, kTempleCell, kTigerHallCell);
  separate(hall.Image_Rap_MS, kMainHallCell, kLibraryCell);

  UIRoot::Instance().SetResolution(kDesignSize.x, kDesignSize.y, fit.Match());
  // Comes last, so that the scan meets the cells at their new places and sizes.
  PathfindingSystem::Instance().ASterScan();
}

}  // namespace wuguan
