#pragma once

#include <QPointer>

#include "engine/scene/KXGraphicRaycaster.h"
#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"
#include "engine/system/Signal.h"
#include "engine/ui/TouchItem.h"

namespace wuguan {

// Gives a touch to the one topmost element under it, and passes it to a list around that element once the
// finger starts to drag. It keeps the loop's time, so a simulated run behaves like a real one.
class TouchRouter {
 public:
  explicit TouchRouter(QQuickItem& world);

  void Send(Touch::Phase phase, Vec2 position);
  // The system took the finger away: it lifts, and nothing is clicked.
  void Cancel();
  void Scroll(Vec2 position, float distance);
  TouchItem* HitTest(Vec2 position) const { return raycaster_.Raycast(position); }

  const Touch& Latest() const { return touch_; }
  bool FingerDown() const { return fingerDown_; }
  // The text field that is being edited, if any.
  FieldItem* Editing() const;

  Signal<const Touch&> touched;
  Signal<Node> clicked;

 private:
  void Down();
  void Move();
  void Up();
  void LetGo();

  KXGraphicRaycaster raycaster_;
  Touch touch_;
  double downTime_ = 0;
  bool fingerDown_ = false;
  bool travelled_ = false;
  bool held_ = false;
  QPointer<TouchItem> pressed_;
  QPointer<TouchItem> dragged_;
  QPointer<TouchItem> lastClicked_;
  Scope scope_;
};

}  // namespace wuguan
