#pragma once

#include "combat/equipment/Ept_Equipment.h"
#include "combat/equipment/Equipment.h"

namespace wuguan {

// A place on the anvil, for a piece of material or for the result.
class Ept_EquipmentMaterial : public UIElement {
 public:
  using UIElement::UIElement;

  void Show(const std::optional<Equipment>& piece) {
    piece_.Self().SetActive(piece.has_value());
    Img_Empty.SetActive(!piece);
    Img_Wearing.SetActive(piece && piece->Wearer);
    if (piece) piece_.Init(piece->Type);
  }

 private:
  Ept_Equipment& piece_ = Find("Ept_Equipment").Bind<Ept_Equipment>();
  Node Img_Empty = Find("Img_Empty");
  Node Img_Wearing = Find("Img_Wearing");
};

}  // namespace wuguan
