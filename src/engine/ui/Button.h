#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

namespace wuguan {

// A handle to a Button of a template. It has one handler of each kind, which lasts until it is replaced,
// so an element that comes back from its pool never reacts twice.
class Button : public Node {
 public:
  using Handler = std::function<void()>;
  using DragHandler = std::function<void(const Touch&)>;
  static constexpr char kItemClass[] = "wuguan::ButtonItem";

  Button() = default;
  Button(const Node& node) : Node(node, kItemClass) {}

  void OnClick(Handler handler) const;
  void OnPress(Handler handler) const;
  // Also when the press turns into a drag.
  void OnRelease(Handler handler) const;
  // After `delay` seconds of pressing, then every `interval` unless that is 0. A held press is no click.
  void OnHold(float delay, float interval, Handler handler) const;
  // Makes the button follow drags itself, in place of a list around it.
  void OnDrag(DragHandler begin, DragHandler move, DragHandler end) const;

  // A button that is not interactable still keeps touches from what lies beneath it.
  bool Interactable() const;
  void SetInteractable(bool interactable) const;
  // A button that does not catch touches lets them through to whatever lies beneath it.
  void SetCatches(bool catches) const;
  // Runs the click handler as a tap would, if the button is active and interactable.
  void Click() const;

 protected:
  Button(const Node& node, const char* itemClass) : Node(node, itemClass) {}
};

// A handle to a two-state switch.
class Toggle : public Button {
 public:
  Toggle() = default;
  Toggle(const Node& node) : Button(node, "wuguan::ToggleItem") {}

  bool IsOn() const;
  void SetOn(bool on) const;
  // On every change, whether by a tap or by SetOn.
  void OnChange(std::function<void(bool on)> handler) const;
};

// A handle to a line of text that the player types, with any input method.
class TextField : public Button {
 public:
  static constexpr char kItemClass[] = "wuguan::FieldItem";

  TextField() = default;
  TextField(const Node& node) : Button(node, kItemClass) {}

  std::string GetText() const;
  void SetText(std::string_view text) const;
  void SetCharacterLimit(int limit) const;
  // On Enter, or a touch outside the field.
  void OnEndEdit(std::function<void(const std::string& text)> handler) const;
};

}  // namespace wuguan
