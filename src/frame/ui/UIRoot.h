#pragma once

#include "engine/scene/Node.h"

namespace wuguan {

// The layer that a panel is created in; a higher one is drawn over a lower one.
enum class UILevel {
  AlwayBottom = -3,
  Bg = -2,
  AnimationUnderPage = -1,
  Common = 0,
  AnimationOnPage = 1,
  PopUI = 2,
  Guide = 3,
  Const = 4,
  Toast = 5,
  Forward = 6,
  AlwayTop = 7,
  CanvasPanel = 100,
};

// The root of all panels, above every scene.
class UIRoot {
 public:
  UIRoot();
  static UIRoot& Instance();

  void SetResolution(float width, float height, float matchOnWidthOrHeight) const;
  // The root itself for a level that has no layer of its own.
  Node Layer(UILevel level) const;

 private:
  Node root_;

 public:
  const Node BgTrans = root_.Find("BgTrans");
  const Node AnimationUnderTrans = root_.Find("AnimationUnderTrans");
  const Node CommonTrans = root_.Find("CommonTrans");
  const Node AnimationOnTrans = root_.Find("AnimationOnTrans");
  const Node PopUITrans = root_.Find("PopUITrans");
  const Node ConstTrans = root_.Find("ConstTrans");
  const Node ToastTrans = root_.Find("ToastTrans");
  const Node ForwardTrans = root_.Find("ForwardTrans");
};

}  // namespace wuguan
