#pragma once

#include <functional>
#include <string_view>

#include "frame/ui/UIElement.h"

namespace wuguan {

// A ring round the thing to tap, and a hand that points at it. It follows whatever its finder names, and
// stays out of sight while that is hidden, covered or nothing. It takes no touches itself.
class Ept_GuideHand : public UIElement {
 public:
  using Finder = std::function<Node()>;

  using UIElement::UIElement;

  // A hand above everything, on the root of the panels.
  static Ept_GuideHand& Make(Finder finder);
  // One under `parent`, for as long as that lives.
  static Ept_GuideHand& Make(Node parent, Finder finder);

  // The first shown node of `path` below `root` ("A/B" is a shown B anywhere below a shown A), if a touch on
  // its centre would reach it.
  static Node FindReachable(const Node& root, std::string_view path);
  static bool Reachable(const Node& node);

  void ShowHand(bool shown) { handShown_ = shown; }
  // The node that the hand points at now.
  const Node& Target() const { return target_; }

 private:
  void Awake() override;
  void Update() override;
  void Place();
  void Turn(bool fromAbove);

  Node Img_Ring = Find("Img_Ring");
  Node Trans_Hand = Find("Trans_Hand");
  Node Img_Hand = Find("Img_Hand");
  Finder finder_;
  Node target_;
  float untilLook_ = 0;
  Tween bob_;
  bool handShown_ = true;
  bool fromAbove_ = false;
};

}  // namespace wuguan
