// A furnished plot in the temple: it shows the crop growing or ripe, and a tap hurries or harvests it.
#pragma once

#include "frame/ui/UIElement.h"
#include "hall/temple/FarmPlot.h"

namespace wuguan {

// The crops, in the order of the plots that grow them.
enum class FarmlandType { GaoLiang, YuMi, JuHua, QuanShui };

class Farmland : public Component {
 public:
  Farmland(Node slot, int number, const std::string& endTime, const PropertySheShi& row)
      : Component(std::move(slot)),
        Crop(static_cast<FarmlandType>(number - 1)),
        plot_(number, endTime, row) {}

  void SetSheshi(const PropertySheShi& row);

  const FarmlandType Crop;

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
