#pragma once

#include "disciples/widgets/Popup.h"
#include "frame/ui/IPanelBuildings.h"

namespace wuguan {

class Disciple;

struct DiscipleInformationPanelData {
  Disciple* disciple = nullptr;
};

// The page of a disciple's stats and skills.
class AllThings : public IPanelBuildings {
 public:
  using IPanelBuildings::IPanelBuildings;
};

// Everything about one disciple, and the way to all that can be done with one.
class DiscipleInformationPanel : public Popup<DiscipleInformationPanelData> {
 public:
  using Popup::Popup;

  // Redraws the stats, the luck and what is worn.
  void EquipmentInit() const;
  // Redraws the realm's stars and the skill slots.
  void SkillInit() const;
  // Shows or hides the travelling badge and the recall button.
  void RefreshMap() const;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;
  void OnClose() override;
  void FixedUpdate() override { ShowCountDown(); }

  Disciple& Shown() const { return *Data().disciple; }
  MyText Text(std::string_view name) const { return Find(name); }
  void ShowSuit() const;
  void ShowCountDown() const;
  void Dismiss();

  IPanelBuildingsMark pages_;
  AllThings& things_ = Find("AllThings").Bind<AllThings>(&pages_, Find("Btn_Things"));
  Node Ept_Travling = Find("Ept_Travling");
};

}  // namespace wuguan
