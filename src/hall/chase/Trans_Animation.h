#pragma once

#include "engine/tween/Routine.h"
#include "frame/ui/UIElement.h"
#include "hall/chase/Chase.h"

namespace wuguan {

class ChivalricPanelMove;

// The two runners of the chase, who act out its outcome.
class Trans_Animation : public UIElement {
 public:
  Trans_Animation(Node node, const ChivalricPanelMove& road) : UIElement(std::move(node)), road_(road) {}

  // `hitDown` runs when the blow is over.
  void Play(Chase::Outcome outcome, std::function<void()> hitDown);

 private:
  void Awake() override;
  Routine Act(Chase::Outcome outcome, std::function<void()> hitDown);
  Tween Leap(float seconds) const;
  Tween KnockAway(float seconds) const;
  Tween Dodge(float seconds) const;
  void DropMoney() const;

  const Figure ChaseRanger = Find("ChaseRanger");
  const Figure BadMan = Find("BadMan");
  const Node Img_Hit = Find("Img_Hit");

  const ChivalricPanelMove& road_;
  const Vec2 rangerHome_ = ChaseRanger.Position();
  const Vec2 badManHome_ = BadMan.Position();
  Chase::Outcome outcome_;
};

}  // namespace wuguan
