#pragma once

#include <array>
#include <optional>

#include "disciples/widgets/IPanelDisciple.h"

namespace wuguan {

// The map of the seven regions, with a marker for every disciple who is away.
class WorldPanel : public IPanelDisciple {
 public:
  using IPanelDisciple::IPanelDisciple;

  void Refresh() const;
  // The travellers' markers go with the screen that closes, even one that is kept, as they always have.
  void DropMarkers() const;

 private:
  void Awake() override;
  void OnOpen() override;
  void ShowArrows() const;
  // Slides the name of a place and its travellers clear of the window's sides while the place is in view,
  // so that nothing is cut in half.
  void KeepRegionsWhole() const;

  ScrollView Img_WorldMap = Find("Img_WorldMap");
  ScrollView across_ = Img_WorldMap.Content();
  Scope listening_;
  // Where each region stands on the map, from the first look.
  mutable std::array<std::optional<float>, 7> origins_;
};

}  // namespace wuguan
