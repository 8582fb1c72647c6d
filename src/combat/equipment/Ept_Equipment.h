#pragma once

#include "frame/ui/rewards/Ept_PropertyGot.h"
#include "persistence/values/PropertyEquipmentType.h"

namespace wuguan {

// A piece of equipment on any screen: its item cell, its name and its stars.
class Ept_Equipment : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(const std::string& id, int level);
  void Init(const PropertyEquipmentType& piece) { Init(piece.EquipmentID, piece.Level); }
  // Lights the first `level` stars.
  void LevelSet(int level) const;
  void EmptyStar() const { LevelSet(0); }
  // For a piece that is not owned. The next Init takes it back.
  void SetGrey(bool grey) const;

 private:
  Ept_PropertyGot& cell_ = Find("Cell").Bind<Ept_PropertyGot>();
  Node Stars = Find("Stars");
};

}  // namespace wuguan
