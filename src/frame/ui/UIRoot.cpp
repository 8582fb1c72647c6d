/*
 * Builds the node tree that panels are placed in, fits the canvas resolution to the window, and
 * maps a UILevel to the node of its layer.
 */
#include "frame/ui/UIRoot.h"

#include "engine/scene/Stage.h"
#include "engine/system/Runtime.h"
#include "frame/kit/MyImage.h"
#include "frame/kit/MyText.h"
#include "frame/ui/CanvasFit.h"

namespace wuguan {

// root_ is declared before the layer nodes in the class, so it is instantiated before their
// initializers search it by name. Moving it below them would break that.
UIRoot::UIRoot() : root_(Stage::Current().Instantiate("UIRoot", Stage::Current().Root())) {
  Stage::Current().SetRowFiller(
      [](Node node) { node.Is(Label::kItemClass) ? MyText(node).Fill() : MyImage(node).ChangeSprite(0); });
  SetResolution(kDesignSize.x, kDesignSize.y, CanvasFit(Stage::Current().WindowSize()).Match());
  root_.Stretch();
  root_.SetActive(true);
}

UIRoot& UIRoot::Instance() { return Runtime::State<UIRoot>(); }

void UIRoot::SetResolution(float width, float height, float matchOnWidthOrHeight) const {
  Stage::Current().SetResolution({width, height}, matchOnWidthOrHeight);
}

Node UIRoot::Layer(UILevel level) const {
  switch (level) {
    case UILevel::Bg: return BgTrans;
    case UILevel::AnimationUnderPage: return AnimationUnderTrans;
    case UILevel::Common: return CommonTrans;
    case UILevel::AnimationOnPage: return AnimationOnTrans;
    case UILevel::PopUI: return PopUITrans;
    case UILevel::Const: return ConstTrans;
    case UILevel::Toast: return ToastTrans;
    case UILevel::Forward: return ForwardTrans;
    // AlwayBottom, Guide, AlwayTop and CanvasPanel have no case above and end up directly under
    // the root.
    default: return root_;
  }
}

}  // namespace wuguan
