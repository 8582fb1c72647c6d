// A furnished vat in the temple: it shows the brew and hands over the wine, and a tap fills or hurries it.
#pragma once

#include "frame/ui/UIElement.h"
#include "hall/temple/WineVat.h"

namespace wuguan {

class Btn_pMakeWine : public Component {
 public:
  Btn_pMakeWine(Node slot, int number, const std::string& endTime, std::string wineID,
                const PropertySheShi& row)
      : Component(std::move(slot)), vat_(number, endTime, std::move(wineID), row) {}

  void SetSheshi(const PropertySheShi& row) { vat_.SetSheshi(row); }

 private:
  void Awake() override;
  void FixedUpdate() override;
  void OnTap();
  void Refresh();

  WineVat vat_;
  int shownSeconds_ = -1;
  Node Ept_MakeWineProcess = Find("Ept_MakeWineProcess");
  Slider Sld_MakeWineProcess = Find("Sld_MakeWineProcess");
  Label Text_MakeWineProcess = Find("Text_MakeWineProcess");
};

}  // namespace wuguan
