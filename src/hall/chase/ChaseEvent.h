#pragma once

#include "frame/ui/UIElement.h"

namespace wuguan {

// The chase button. A tap chases once; holding it chases on and on, until a tap or a refusal.
class ChaseEvent : public UIElement {
 public:
  // `click` tries a chase, and returns whether chasing may go on.
  ChaseEvent(Node node, std::function<bool()> click) : UIElement(std::move(node)), click_(std::move(click)) {}

  void SetAutoChase(bool on);
  // Without tokens it wears the grey look of a button that cannot act; a tap still says why.
  void SetAble(bool able);

 private:
  void Awake() override;
  void Update() override;
  void Press();
  void Release();

  MyText Text_Chase = Find("Text_Chase");

  std::function<bool()> click_;
  Tween bounce_;
  float time_ = 0;
  bool clicking_ = false;
  bool autoChase_ = false;
  bool able_ = true;
};

}  // namespace wuguan
