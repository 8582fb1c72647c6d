// A furnished plot in the temple: it shows the crop growing or ripe, and a tap hurries or harvests it.
#pragma once

#include "frame/ui/UIElement.h"
#include "hall/temple/FarmPlot.h"

namespace wuguan {

class Farmland : public Component {
 public:
  Farmland(Node slot, int number, const std::string& endTime, const PropertySheShi& row)
      : Component(std::move(slot)), plot_(number, endTime, row) {}

  void SetSheshi(const PropertySheShi& row);

 private:
  void Awake() override;
  void FixedUpdate() override;
  void OnTap();
  void ShowState();
  void ShowTime();

  FarmPlot plot_;
  bool shownRipe_ = false;
  int shownSeconds_ = -1;
  Image Img_FarmLand = Find("Img_Facility");
  Node Img_Gather = Find("Img_Gather");
  Node Ept_Process = Find("Ept_Process");
  Slider Sld_Process = Find("Sld_Process");
  Label Text_Process = Find("Text_Process");
};

}  // namespace wuguan
