/*
 * Fills an item cell for a piece of equipment, without a count, and lights its stars.
 */
#include "combat/equipment/Ept_Equipment.h"

namespace wuguan {

void Ept_Equipment::Init(const std::string& id, int level) {
  cell_.Init(id);
  cell_.Text_PropertyNum.SetActive(false);
  SetGrey(false);
  LevelSet(level);
}

void Ept_Equipment::LevelSet(int level) const {
  // Level 3 lights stars 0 to 2 and turns the rest off.
  for (int star = 0; star < Stars.ChildCount(); ++star) Stars.Child(star).SetActive(star < level);
}

void Ept_Equipment::SetGrey(bool grey) const {
  constexpr float kGreyOpacity = 0.45f;
  cell_.Img_Property.SetGrey(grey);
  cell_.Img_Property.SetOpacity(grey ? kGreyOpacity : 1);
  cell_.Img_Frame.SetGrey(grey);
}

}  // namespace wuguan
