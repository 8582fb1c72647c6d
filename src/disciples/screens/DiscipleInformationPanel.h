#pragma once

#include "combat/DiscipleDetail.h"
#include "combat/insight/ZhenyiPanel.h"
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
class DiscipleInformationPanel : public Popup<DiscipleInformationPanelData>, public IDiscipleDetail {
 public:
  using Popup::Popup;

  // Redraws the stats, the luck and what is worn.
  void EquipmentInit() override;
  // Redraws the realm's stars and the skill slots.
  void SkillInit() override;
  void RefreshZhenyiLearn() override { insight_.RefreshZhenyiLearn(); }
  // Shows or hides the travelling badge and the recall button.
  void RefreshMap() const;

 private:
  // Kept, since the roster opens it for one disciple after another.
  void OnInit() override;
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
  ZhenyiPanel& insight_ = Find("ZhenyiPanel").Bind<ZhenyiPanel>(&pages_, Find("Btn_ZhenYis"));
  Node Ept_Travling = Find("Ept_Travling");
};

}  // namespace wuguan
