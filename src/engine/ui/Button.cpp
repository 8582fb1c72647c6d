/*
 * Gives nodes the interface of buttons, toggles and text fields, while the state itself stays in
 * the Qt Quick item behind each node. Handlers are stored on the item, one for each event, so
 * setting one replaces the one before. Plain values are read and written as properties by name.
 */
#include "engine/ui/Button.h"

#include "engine/scene/NodeState.h"
#include "engine/ui/TouchItem.h"

namespace wuguan {
namespace {

// The text lives in an inner item that the field exposes as its "input" property, so text and
// limit go there, while onEndEdit belongs to the field itself.
Node InputOf(const Node& field) { return NodeOf(Read(field, "input").value<QQuickItem*>()); }

}  // namespace

void Button::OnClick(Handler handler) const {
  // The handler is dropped without a word when no button item is found.
  if (auto* button = ItemOf<ButtonItem>(*this)) button->onClick = std::move(handler);
}

void Button::OnPress(Handler handler) const {
  if (auto* button = ItemOf<ButtonItem>(*this)) button->onPress = std::move(handler);
}

void Button::OnRelease(Handler handler) const {
  if (auto* button = ItemOf<ButtonItem>(*this)) button->onRelease = std::move(handler);
}

void Button::OnHold(float delay, float interval, Handler handler) const {
  if (auto* button = ItemOf<ButtonItem>(*this)) {
    button->holdDelay = delay;
    button->holdInterval = interval;
    button->onHold = std::move(handler);
  }
}

void Button::OnDrag(DragHandler begin, DragHandler move, DragHandler end) const {
  if (auto* button = ItemOf<ButtonItem>(*this)) {
    button->onBeginDrag = std::move(begin);
    button->onDrag = std::move(move);
    button->onEndDrag = std::move(end);
  }
}

bool Button::Interactable() const { return Read(*this, "interactable").toBool(); }

void Button::SetInteractable(bool interactable) const { Write(*this, "interactable", interactable); }

void Button::SetCatches(bool catches) const {
  if (auto* button = ItemOf<ButtonItem>(*this)) button->catches = catches;
}

void Button::Click() const {
  // A click from code obeys the same conditions as the node's state: a hidden or disabled button
  // ignores it.
  if (ActiveInHierarchy() && Interactable()) ItemOf<ButtonItem>(*this)->Click();
}

bool Toggle::IsOn() const { return Read(*this, "checked").toBool(); }

void Toggle::SetOn(bool on) const {
  if (auto* toggle = ItemOf<ToggleItem>(*this)) toggle->SetChecked(on);
}

void Toggle::OnChange(std::function<void(bool)> handler) const {
  if (auto* toggle = ItemOf<ToggleItem>(*this)) toggle->onChange = std::move(handler);
}

std::string TextField::GetText() const {
  QString text = Read(InputOf(*this), "text").toString();
  // The character limit counts UTF-16 units, and may have cut an emoji in two.
  if (!text.isEmpty() && text.back().isHighSurrogate()) text.chop(1);
  // The result is UTF-8, in which half a surrogate pair has no valid form.
  return text.toStdString();
}

void TextField::SetText(std::string_view text) const { Write(InputOf(*this), "text", ToQt(text)); }

// An emoji outside the basic plane takes two units, so a limit of 5 has room for two of them and
// one unit more.
void TextField::SetCharacterLimit(int limit) const { Write(InputOf(*this), "maximumLength", limit); }

void TextField::OnEndEdit(std::function<void(const std::string&)> handler) const {
  if (auto* field = ItemOf<FieldItem>(*this)) field->onEndEdit = std::move(handler);
}

}  // namespace wuguan
