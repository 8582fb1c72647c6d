/*
 * Fills the card and clears its marks, so a caller marks it after Init.
 */
#include "combat/equipment/Ept_EquipmentCompound.h"

namespace wuguan {

void Ept_EquipmentCompound::Init(const Equipment& piece, Button::Handler onTap) {
  piece_.Init(piece.Type);
  Img_Wearing.SetActive(piece.Wearer != nullptr);
  // Tested before the handler is moved away on the next line.
  Btn_Choose.SetInteractable(onTap != nullptr);
  Btn_Choose.OnClick(std::move(onTap));
  Mark(false, false);
}

void Ept_EquipmentCompound::Mark(bool chosen, bool locked) {
  Img_Choice.SetActive(chosen);
  Img_Lock.SetActive(locked);
}

}  // namespace wuguan
