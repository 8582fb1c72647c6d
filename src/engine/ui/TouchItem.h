#pragma once

// The items that take touches. They have no look of their own: templates give them one.

#include <QPointer>
#include <QQuickItem>
#include <functional>

#include "engine/scene/Touch.h"

namespace wuguan {

// Keeps touches from whatever lies beneath it, and reports them to the handlers that it has been given.
class TouchItem : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(bool interactable MEMBER interactable NOTIFY interactableChanged)
  Q_PROPERTY(bool pressed MEMBER pressed_ NOTIFY pressedChanged)
  Q_PROPERTY(bool catches MEMBER catches)
  Q_PROPERTY(bool countsAsInterface MEMBER countsAsInterface)

 public:
  using QQuickItem::QQuickItem;

  virtual void Press(const Touch& touch);
  bool Pressed() const { return pressed_; }
  // Called on every frame of a press. True when the hold handler ran.
  bool Hold(float age);
  void Release();
  virtual void Click() { Call(onClick); }

  virtual bool TakesDrag(Vec2 /*direction*/) const { return interactable && onDrag; }
  virtual void BeginDrag(const Touch& touch) { Call(onBeginDrag, touch); }
  virtual void Drag(const Touch& touch) { Call(onDrag, touch); }
  virtual void EndDrag(const Touch& touch) { Call(onEndDrag, touch); }

  bool interactable = true;
  bool catches = true;
  bool countsAsInterface = true;
  std::function<void()> onClick, onPress, onRelease, onHold;
  std::function<void(const Touch&)> onBeginDrag, onDrag, onEndDrag;
  float holdDelay = 0;
  float holdInterval = 0;

 signals:
  void interactableChanged();
  void pressedChanged();

 protected:
  // On a copy, because a handler may replace itself.
  template <class Handler, class... Args>
  static void Call(Handler handler, const Args&... args) {
    if (handler) handler(args...);
  }

 private:
  bool pressed_ = false;
  float nextHold_ = 0;
};

class ButtonItem : public TouchItem {
  Q_OBJECT
  // Whether it sinks under the finger, shrinking a little towards the middle of its bottom edge.
  Q_PROPERTY(bool sinks READ Sinks WRITE SetSinks)

 public:
  bool Sinks() const { return sink_ != nullptr; }
  void SetSinks(bool sinks);

 private:
  QQuickTransform* sink_ = nullptr;
};

// A button that sinks from the moment it is made. Pooled elements are made by the hundred, and a template of
// its own around the button would be made with each of them.
class SinkButtonItem : public ButtonItem {
  Q_OBJECT

 public:
  SinkButtonItem() { SetSinks(true); }
};

class ToggleItem : public ButtonItem {
  Q_OBJECT
  Q_PROPERTY(bool checked READ Checked WRITE SetChecked NOTIFY checkedChanged)

 public:
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  void Click() override { SetChecked(!checked_); }

  std::function<void(bool)> onChange;

 signals:
  void checkedChanged();

 private:
  bool checked_ = false;
};

// A value from 0 to 1. It only shows one unless its template lets it catch touches.
class SliderItem : public TouchItem {
  Q_OBJECT
  Q_PROPERTY(float value READ Value WRITE SetValue NOTIFY valueChanged)

 public:
  SliderItem() { catches = false; }

  float Value() const { return value_; }
  void SetValue(float value);
  void Press(const Touch& touch) override;
  bool TakesDrag(Vec2) const override { return catches && interactable; }
  void Drag(const Touch& touch) override;

  std::function<void(float)> onChange;

 signals:
  void valueChanged();

 private:
  float value_ = 0;
};

// Lends the keyboard to the TextInput that its template names, from a tap until Enter or a tap elsewhere.
class FieldItem : public ButtonItem {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* input MEMBER input)

 public:
  void Click() override;
  bool Editing() const { return editing_ && isVisible(); }
  Q_INVOKABLE void endEditing() { EndEditing(); }
  void EndEditing();
  // Replaces the text as an input method would.
  void Type(const QString& text);

  QQuickItem* input = nullptr;
  std::function<void(const std::string&)> onEndEdit;

 private:
  bool editing_ = false;
};

}  // namespace wuguan
