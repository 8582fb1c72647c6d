/*
 * Turns a stream of Down, Move and Up into presses, holds, drags and clicks on the items under one
 * finger. Down picks the pressed item; Move may hand the touch to an item that takes drags; Up
 * ends the drag or else clicks. The frame listener ages the touch in between. Listeners of
 * `touched` hear each accepted phase after the items have had it.
 */
#include "engine/scene/TouchRouter.h"

#include "engine/scene/NodeState.h"
#include "engine/system/Loop.h"
#include "engine/ui/ScrollItem.h"

namespace wuguan {
namespace {

// A finger that stays within this distance is tapping.
constexpr float kDragThreshold = 14;

// The item itself or the nearest above it that will follow a drag of that direction.
TouchItem* DragTaker(QQuickItem* item, Vec2 direction) {
  for (; item; item = item->parentItem()) {
    auto* touchable = qobject_cast<TouchItem*>(item);
    if (touchable && touchable->TakesDrag(direction)) return touchable;
  }
  return nullptr;
}

}  // namespace

TouchRouter::TouchRouter(QQuickItem& world) : raycaster_(world) {
  Loop::Current().OnFrame(scope_.Life(), [this](float) {
    if (!fingerDown_) return;
    touch_.age = static_cast<float>(Loop::Current().Time() - downTime_);
    // Once a hold has been taken it stays so until the next Down, and Up then makes no click.
    if (pressed_ && pressed_->isVisible()) held_ |= pressed_->Hold(touch_.age);
  });
}

void TouchRouter::Send(Touch::Phase phase, Vec2 position) {
  // Drops a second Down while the finger is down, and a Move or Up while it is not, such as a
  // mouse that only hovers.
  if (fingerDown_ == (phase == Touch::Phase::Down)) return;
  touch_.phase = phase;
  touch_.position = position;
  Guarded([&] {
    switch (phase) {
      case Touch::Phase::Down: return Down();
      case Touch::Phase::Move: return Move();
      case Touch::Phase::Up: return Up();
    }
  });
  touched.Emit(touch_);
}

void TouchRouter::Cancel() {
  // With the pressed item let go first, the Up that follows finds nothing to click, but still ends
  // a drag.
  Guarded([this] { LetGo(); });
  Send(Touch::Phase::Up, touch_.position);
}

void TouchRouter::Scroll(Vec2 position, float distance) {
  for (QQuickItem* item = HitTest(position); item; item = item->parentItem()) {
    if (auto* view = qobject_cast<ScrollItem*>(item); view && view->inertia) {
      return view->SetOffset(view->Offset() + distance);
    }
  }
}

FieldItem* TouchRouter::Editing() const {
  auto* field = qobject_cast<FieldItem*>(lastClicked_);
  return field && field->Editing() ? field : nullptr;
}

void TouchRouter::Down() {
  fingerDown_ = true;
  travelled_ = held_ = false;
  downTime_ = Loop::Current().Time();
  touch_.start = touch_.position;
  touch_.age = 0;

  TouchItem* hit = HitTest(touch_.position);
  touch_.overInterface = hit && hit->countsAsInterface;
  // A touch anywhere but on the field being edited ends the editing.
  if (FieldItem* field = Editing(); field && field != hit) field->EndEditing();
  for (QQuickItem* item = hit; item; item = item->parentItem()) {
    if (auto* view = qobject_cast<ScrollItem*>(item)) view->StopGliding();
  }
  pressed_ = hit;
  if (hit) hit->Press(touch_);
}

void TouchRouter::Move() {
  // Passed once per touch: from a start at 0, 0 a move to 9, 12 is 15 long and counts. The
  // direction at that moment settles who takes the drag, and coming back does not undo it.
  if (!travelled_ && touch_.SwipeDelta().Length() > kDragThreshold) {
    travelled_ = true;
    dragged_ = DragTaker(pressed_, touch_.SwipeDelta());
    // A swipe that began on something in the world belongs to the camera.
    if (dragged_ || !touch_.overInterface) LetGo();
    if (dragged_) dragged_->BeginDrag(touch_);
  }
  if (dragged_) dragged_->Drag(touch_);
}

void TouchRouter::Up() {
  fingerDown_ = false;
  // A touch that became a drag never clicks, even if it ends where it began.
  if (const QPointer<TouchItem> dragged = std::exchange(dragged_, nullptr)) return dragged->EndDrag(touch_);

  // Kept aside because LetGo empties pressed_. The target is judged before that, while the button
  // is still pressed.
  const QPointer<TouchItem> pressed = pressed_;
  // A button that sinks under the finger must not slip out from under it.
  const bool onTarget = pressed && (travelled_ ? HitTest(touch_.position) == pressed : pressed->isVisible());
  LetGo();
  if (!onTarget || held_ || !pressed->interactable || !qobject_cast<ButtonItem*>(pressed)) return;
  lastClicked_ = pressed;
  clicked.Emit(NodeOf(pressed));
  pressed->Click();
}

void TouchRouter::LetGo() {
  // Emptied before the call, so that letting go again from within Release does nothing.
  if (const QPointer<TouchItem> pressed = std::exchange(pressed_, nullptr)) pressed->Release();
}

}  // namespace wuguan
