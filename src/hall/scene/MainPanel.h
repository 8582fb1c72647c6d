#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace wuguan {

class CastSwordMountainPanel;
class CourtyardPanel;
class EscortPanel;
class IPanel;
class MartialClubPanel;
class PatriarchTemplePanel;
class ScriptureLibraryPanel;
class TigerHallPanel;
class TownPanel;

// The root of the hall's scene, which holds every cell. The camera slides this node, so positions that must
// last are measured from it or from a cell, never in world coordinates.
class MainPanel : public Component {
 public:
  explicit MainPanel(Node node);

  // Null until the hall is placed, and in a run without a screen.
  static MainPanel* Current();

  void Init();
  std::vector<IPanel*> Cells() const;
  // The layer for floating texts and effects: above the hall, below the interface, and fixed to the screen.
  Node TopUI() const { return Self().Parent().Find("TopUI"); }

  MartialClubPanel& MartialClub;
  TigerHallPanel& TigerHall;
  PatriarchTemplePanel& PatriarchTemple;
  ScriptureLibraryPanel& ScriptureLibrary;
  CourtyardPanel& Courtyard;
  TownPanel& Town;
  EscortPanel& Escort;
  CastSwordMountainPanel& CastSwordMountain;

  const Node Image_Rap_MT = Find("Image_Rap_MT");
  const Node Image_Rap_TP = Find("Image_Rap_TP");
  const Node Image_Rap_MS = Find("Image_Rap_MS");

 private:
  template <class Cell>
  Cell& BindCell() const;
};

}  // namespace wuguan
