#include "engine/ui/TouchItem.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <limits>

#include "engine/scene/NodeState.h"
#include "engine/system/Log.h"

namespace wuguan {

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
