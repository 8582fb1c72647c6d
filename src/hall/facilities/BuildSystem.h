#pragma once

#include <vector>

#include "engine/ui/Image.h"

namespace wuguan {

class PropertySheShi;

// What a facility level does to the scene when it is bought, put in use or set up at the start. It has no
// state, and shows nothing in a run without a screen.
class BuildSystem {
 public:
  static constexpr int kBowlSlot = 13;

  // Records a level that has been paid for, and puts it in use.
  static void BuyBuilding(const PropertySheShi& row);
  // Puts an owned level in use. With `init` the slot is only set up, without camera, smoke or sound.
  static void ChangeBuilding(const PropertySheShi& row, bool init);
  static std::vector<Image> GetImage(const PropertySheShi& row);
  // Null while the slot is empty.
  static const PropertySheShi* LevelInUse(int area, int position);

  // The build menu, its red dots and the tasks number the areas in an order of their own. An area that has
  // no facilities counts as the main hall.
  static int MenuPageOf(int area);

 private:
  static void PutInUse(const PropertySheShi& row);
  static void BuildingInit(const PropertySheShi& row);
  static void ShowLevel(const PropertySheShi& row);
  static void Adapt(const PropertySheShi& row, const Image& image);
  static void BuildingFinal(const PropertySheShi& row);
  static void FunctionOpen(const PropertySheShi& row);
};

}  // namespace wuguan
