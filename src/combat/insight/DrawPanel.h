#pragma once

#include "engine/tween/Routine.h"
#include "frame/ui/UIElement.h"
#include "tables/RowList.h"

namespace wuguan {

class PropertyZhenYi;

// Another way to show a draw, which no screen uses at present: a single card arrives on a sliding strip, and
// ten are laid out one by one.
class DrawPanel : public UIElement {
 public:
  enum class DrawState { One, Ten };
  using UIElement::UIElement;

  // Shows cards that have been drawn. `opener` cannot be pressed until the view is left.
  void Show(RowList<PropertyZhenYi> cards, Button opener);

 private:
  enum class Phase { Sliding, Stopped, Dealing, Done };

  void Awake() override;
  void Update() override;

  DrawState State() const { return cards_.size() > 1 ? DrawState::Ten : DrawState::One; }
  void StartStrip();
  Routine Deal();
  void AddReward();
  // Skips to the full list of rewards. False when it was there already.
  bool Finish();
  void Again();
  void Leave();

  Node Strip = Find("Strip");
  Node RewardPanel = Find("RewardPanel");
  Node Rewards = Find("Rewards");
  Node Btn_Back = Find("Btn_Back");
  RowList<PropertyZhenYi> cards_;
  Button opener_;
  Phase phase_ = Phase::Done;
  float speed_ = 0;
  Scope showing_;
};

}  // namespace wuguan
