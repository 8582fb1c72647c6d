#pragma once

#include "disciples/recruiting/DiscipleTransPanel.h"
#include "disciples/travel/WorldPanel.h"
#include "disciples/widgets/IPanelDisciple.h"
#include "disciples/widgets/Popup.h"
#include "frame/ui/PanelKit.h"

namespace wuguan {

// The roster's lists: the whole roster, and lists of three, four and five that no tab opens.
struct AllDisciples : IPanelBuildings {
  using IPanelBuildings::IPanelBuildings;
};

struct ThreeDisciples : IPanelBuildings {
  using IPanelBuildings::IPanelBuildings;
};

struct FourDisciples : IPanelBuildings {
  using IPanelBuildings::IPanelBuildings;
};

struct FiveDisciples : IPanelBuildings {
  using IPanelBuildings::IPanelBuildings;
};

// The page of the roster: one card a disciple, those of the formation first.
class DisciplePanel : public IPanelDisciple {
 public:
  using IPanelDisciple::IPanelDisciple;

  void RefreshDisciples() const;

 private:
  void Awake() override;
  void OnOpen() override { RefreshDisciples(); }

  AllDisciples& all_ = Find("AllDisciples").Bind<AllDisciples>();
};

struct StoriesAndThingsPanelData {
  enum Page { kConversion = 1, kRoster, kWorld };
  int Panel = kRoster;
};

// The hub of the disciples: recruiting, the roster and the world map.
class StoriesAndThingsPanel : public Popup<StoriesAndThingsPanelData> {
 public:
  static constexpr GameFunction kFunction = GameFunction::Disciples;
  using Popup::Popup;

  IPanelBuildingsMark CurrentMenus;
  DiscipleTransPanel& Conversion =
      Find("DiscipleTransPanel").Bind<DiscipleTransPanel>(&CurrentMenus, Find("Btn_DiscipleTrans"));
  DisciplePanel& Roster = Find("DisciplePanel").Bind<DisciplePanel>(&CurrentMenus, Find("Btn_Disciples"));
  WorldPanel& World = Find("WorldPanel").Bind<WorldPanel>(&CurrentMenus, Find("Btn_World"));

 private:
  // Kept, since the player comes back to the roster again and again.
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override { World.DropMarkers(); }
};

}  // namespace wuguan
