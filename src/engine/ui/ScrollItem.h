#pragma once

#include "engine/system/Signal.h"
#include "engine/ui/TouchItem.h"

namespace wuguan {

// A window onto its first child, which follows the finger along one axis and glides on after a fling.
// It glides by the loop's time, where Qt's own would follow the wall clock.
class ScrollItem : public TouchItem {
  Q_OBJECT
  Q_PROPERTY(bool horizontal MEMBER horizontal)
  Q_PROPERTY(bool inertia MEMBER inertia)

 public:
  ScrollItem() { setClip(true); }

  QQuickItem* Content() const { return childItems().value(0); }
  // How far the content has moved from its start, and how far it can.
  float Offset() const { return offset_; }
  float Range() const;
  void SetOffset(float offset);
  void StopGliding() { glide_.Renew(); }

  bool TakesDrag(Vec2 direction) const override;
  void BeginDrag(const Touch& touch) override;
  void Drag(const Touch& touch) override;
  void EndDrag(const Touch& touch) override;

  bool horizontal = false;
  bool inertia = true;
  std::function<void()> onScroll;

 protected:
  void componentComplete() override;

 private:
  void Glide(float seconds);

  float offset_ = 0;
  float offsetAtGrab_ = 0;
  float velocity_ = 0;
  Scope glide_;
};

}  // namespace wuguan
