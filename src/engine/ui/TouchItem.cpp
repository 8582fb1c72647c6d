#include "engine/ui/TouchItem.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMatrix4x4>
#include <limits>

#include "engine/scene/NodeState.h"
#include "engine/system/Log.h"

namespace wuguan {
namespace {

constexpr QVector3D kSunk{0.96f, 0.93f, 1};

// Scales its button about the middle of the bottom edge while the button is pressed.
class Sink final : public QQuickTransform {
 public:
  explicit Sink(ButtonItem* button) : QQuickTransform(button), button_(button) {
    connect(button, &TouchItem::pressedChanged, this, &Sink::update);
    connect(button, &QQuickItem::widthChanged, this, &Sink::update);
    connect(button, &QQuickItem::heightChanged, this, &Sink::update);
    appendToItem(button);
  }

  // Moved to the origin, scaled and moved back even when unpressed, so that the result is the same to the
  // last bit as that of any scale about that point.
  void applyTo(QMatrix4x4* matrix) const override {
    const QVector3D origin(static_cast<float>(button_->width() / 2), static_cast<float>(button_->height()),
                           0);
    const QVector3D scale = button_->Pressed() ? kSunk : QVector3D(1, 1, 1);
    matrix->translate(origin);
    matrix->scale(scale.x(), scale.y(), scale.z());
    matrix->translate(-origin);
  }

 private:
  ButtonItem* button_;
};

}  // namespace

void TouchItem::Press(const Touch&) {
  if (!interactable) return;
  nextHold_ = holdDelay;
  setProperty("pressed", true);
  Call(onPress);
}

bool TouchItem::Hold(float age) {
  if (!pressed_ || !interactable || !onHold || age < nextHold_) return false;
  nextHold_ = holdInterval > 0 ? nextHold_ + holdInterval : std::numeric_limits<float>::infinity();
  Call(onHold);
  return true;
}

void TouchItem::Release() {
  if (!pressed_) return;
  setProperty("pressed", false);
  Call(onRelease);
}

void ButtonItem::SetSinks(bool sinks) {
  if (sinks == Sinks()) return;
  // A transform leaves the items that it moves as it is destroyed.
  delete std::exchange(sink_, sinks ? new Sink(this) : nullptr);
}

void ToggleItem::SetChecked(bool checked) {
  if (std::exchange(checked_, checked) == checked) return;
  emit checkedChanged();
  Call(onChange, checked);
}

void SliderItem::SetValue(float value) {
  value = std::isnan(value) ? 0 : std::clamp(value, 0.f, 1.f);
  if (std::exchange(value_, value) == value) return;
  emit valueChanged();
  Call(onChange, value);
}

void SliderItem::Press(const Touch& touch) {
  TouchItem::Press(touch);
  if (interactable) Drag(touch);
}

void SliderItem::Drag(const Touch& touch) {
  const Rect box = NodeOf(this).WorldRect();
  SetValue((touch.position.x - box.min.x) / box.Size().x);
}

void FieldItem::Click() {
  editing_ = true;
  input->forceActiveFocus();
  QGuiApplication::inputMethod()->show();
}

void FieldItem::EndEditing() {
  if (!std::exchange(editing_, false)) return;
  QGuiApplication::inputMethod()->commit();
  QGuiApplication::inputMethod()->hide();
  input->setFocus(false);
  Guarded([this] { Call(onEndEdit, input->property("text").toString().toStdString()); });
}

void FieldItem::Type(const QString& text) {
  input->setProperty("text", "");
  QInputMethodEvent event;
  event.setCommitString(text);
  QCoreApplication::sendEvent(input, &event);
}

}  // namespace wuguan
