#pragma once

#include <functional>
#include <map>

#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"
#include "hall/scene/PanelPos.h"

namespace wuguan {

class IPanel;
class MainPanel;

// The hall's camera: it follows the finger between neighbouring cells and comes to rest on one. Until Init,
// and so in a run without a screen, every move does nothing.
class GestureSystem {
 public:
  // Names the neighbour that is moved to.
  enum class Direction { Up, Down, Left, Right, None };

  static GestureSystem& Instance();

  // The cells must be in their places, and the main screen open.
  void Init(const MainPanel& hall);

  // To a HallArea. A move of no time is over when the call returns.
  void PanelMove(int area, float seconds);
  void PanelMove(const IPanel& cell, float seconds);
  void ChangePanel(Direction direction);
  // The handler of arrow button `index`; empty when that is no direction.
  std::function<void()> GetGestureAction(int index);

  // The HallArea shown.
  int CurrentPanel() const;
  IPanel* NowPanel() const { return CellAt(current_); }
  // A second cell that is drawn beside the camera's, in place of the one before; null for none.
  IPanel* ShowPanel() const { return showPanel_; }
  void SetShowPanel(IPanel* cell);
  // The latest touch began on the interface.
  bool CanNotMove() const { return touchOnInterface_; }

  bool CouldGoCast = false;
  // A swipe faster than this, in units a second, turns to the next cell however short it is.
  static constexpr float SlideTime = 300;

 private:
  void OnTouch(const Touch& touch);
  void FingerMoved(Vec2 delta);
  void FingerUp(Vec2 delta, float seconds);
  Direction ChooseDirection(Vec2 delta) const;
  // Where the camera would rest on the next cell that way, which is opened; on this one if there is none.
  Vec2 Peek(Direction direction) const;

  void MoveTo(PanelPos target, float seconds);
  void Move(float seconds, std::function<void()> after = {});
  void Arrive() const;
  void ButtonShowOrHide() const;

  IPanel* CellAt(PanelPos position) const;
  IPanel* Neighbour(Direction direction) const;
  bool Barred(PanelPos position) const { return position == kForgeCell && !CouldGoCast; }

  Node hall_;
  std::map<PanelPos, IPanel*> cells_;
  PanelPos current_;
  IPanel* showPanel_ = nullptr;
  Direction direction_ = Direction::None;
  bool touchOnInterface_ = false;
  Tween move_;
  Scope scope_;
};

}  // namespace wuguan
