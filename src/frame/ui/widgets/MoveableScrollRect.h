#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/ScrollView.h"

namespace wuguan {

// Turns a ScrollView { horizontal: true; inertia: false } over a CellGrid { rows: 1 } a page at a time.
// Pages count from 1. Each arrow shows while there is a page on its side.
class MoveableScrollRect : public Component {
 public:
  explicit MoveableScrollRect(Node node, Node left = {}, Node right = {});

  // Call it once the pages are in place.
  virtual void Init(int index);
  // After a page has been removed: steps back by one.
  void ReInit();
  // To the next page (1) or the one before (-1), if there is one.
  void Turn(int step);
  // Glides to the current page.
  void Move(float seconds);

  int CurrentIndex() const { return currentIndex_; }
  int TotalItemNum() const { return totalItemNum_; }

 protected:
  virtual void OnBeginDrag(const Touch& touch);
  virtual void OnEndDrag(const Touch& touch);
  virtual void DoAfterMove() {}

 private:
  void MeasurePages();

  ScrollView view_ = Self();
  Node Image_Left;
  Node Image_Right;
  float oneItemLength_ = 0;
  float beginX_ = 0;
  int totalItemNum_ = 0;
  int currentIndex_ = 1;
  Tween glide_;
};

}  // namespace wuguan
