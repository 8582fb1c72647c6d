#include "engine/ui/Slider.h"

#include "engine/scene/NodeState.h"
#include "engine/ui/TouchItem.h"

namespace wuguan {

namespace {

// A slider's own change that waits for the window comes before a look at it, and before a value given now.
void WriteWaiting(const Slider& slider) {
  if (NodeState* state = slider.Item() ? NodeState::Existing(slider.Item()) : nullptr) state->WriteOwn();
}

}  // namespace

float Slider::Value() const {
  WriteWaiting(*this);
  return Read(*this, "value").toFloat();
}

void Slider::SetValue(float value) const {
  WriteWaiting(*this);
  if (auto* slider = ItemOf<SliderItem>(*this)) slider->SetValue(value);
}

void Slider::OnChange(std::function<void(float)> handler) const {
  if (auto* slider = ItemOf<SliderItem>(*this)) slider->onChange = std::move(handler);
}

}  // namespace wuguan
