#pragma once

#include <array>

#include "frame/ui/UIElement.h"

namespace wuguan {

// An endless layer of the chase's landscape: two segments slide left, and the one that has gone by comes in
// again on the right.
class ChivalricPanelMove : public UIElement {
 public:
  struct Scroll {
    Vec2 Start;
    float Distance;
    float Seconds;
    bool HasScenery;
  };

  ChivalricPanelMove(Node node, Scroll scroll) : UIElement(std::move(node)), scroll_(scroll) {}

  const Node& RightSegment() const { return segments_[1]; }

 private:
  void Awake() override;
  void Update() override;
  void Place() const;
  void DrawScenery(const Node& segment) const;

  Scroll scroll_;
  // The left one first.
  std::array<Node, 2> segments_{Find("Ept_Move1"), Find("Ept_Move2")};
  float slid_ = 0;
};

}  // namespace wuguan
