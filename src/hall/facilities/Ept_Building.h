#pragma once

#include "frame/ui/UIElement.h"
#include "tables/RowList.h"

namespace wuguan {

class PropertySheShi;

// The row of one slot in the build menu: one line of its levels, which unfolds to show them all.
class Ept_Building : public UIElement {
 public:
  using UIElement::UIElement;

  // `resized` runs whenever the row folds or unfolds.
  void Init(RowList<PropertySheShi> chain, std::function<void()> resized);
  // With `async` the levels appear one after another.
  void FoldBuildings(bool async);
  void UnfoldBuildings();
  // Whether the folded row has a button for that level.
  bool FoldedLineHolds(const PropertySheShi& level) const;
  void Recycle();

 private:
  void Awake() override;

  // The place in the chain of the level in use; that of the first when the slot is empty.
  int LeadingLevel() const;
  RowList<PropertySheShi> FoldedLine() const;
  void Reshape(bool folded);
  void AddLevel(const PropertySheShi& level) const;

  MyText TextBuilding = Find("TextBuilding");
  Label Text_Name = Find("Text_Name");
  Node BuildingType = Find("BuildingType");
  Button Btn_More = Find("Btn_More");
  MyText Text_More = Find("Text_More");
  Node Img_More = Find("Img_More");

  RowList<PropertySheShi> sheShis_;
  std::function<void()> resized_;
  Tween appearing_;
  bool folded_ = true;
};

}  // namespace wuguan
