#pragma once

#include "frame/kit/MoveScrollRect.h"
#include "frame/ui/PanelKit.h"

namespace wuguan {

class PropertyEquipment;

// The furnace: the pieces that can be cast, the recipe of the chosen one, and the queue.
class CastPanel : public Panel<> {
 public:
  static constexpr GameFunction kFunction = GameFunction::ForgeMountain;

  using Panel::Panel;

  const PropertyEquipment* Selected() const { return propertyEquipment_; }
  void Select(const PropertyEquipment& piece);
  // After the materials or the queue have changed.
  void Refresh();

 private:
  void OnInit() override;
  void ButtonAddListener() override;
  void OnOpen() override;
  void OnClose() override;
  void FixedUpdate() override;
  void Cast();
  void RefreshRecipeList() const;
  void RefreshCastMakeList() const;
  void RefreshProgress() const;

  ScrollView Trans_CastGoodList = Find("Trans_CastGoodList");
  Node GoodRecipeList = Find("GoodRecipeList");
  Node GoodMakeList = Find("GoodMakeList");
  Node Ept_Casting = Find("Ept_Casting");
  Slider Sld_CastProcess = Find("Sld_CastProcess");
  MyText Text_CastProcess = Find("Text_CastProcess");
  const PropertyEquipment* propertyEquipment_ = nullptr;
  // The next card whose mark is brought up to date; one is done in each step.
  std::optional<int> enoughRefreshIndex_;
};

}  // namespace wuguan
