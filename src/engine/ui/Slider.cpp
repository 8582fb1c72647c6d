#include "engine/ui/Slider.h"

#include "engine/scene/NodeState.h"
#include "engine/ui/TouchItem.h"

namespace wuguan {

float Slider::Value() const { return Read(*this, "value").toFloat(); }

void Slider::SetValue(float value) const {
  if (auto* slider = ItemOf<SliderItem>(*this)) slider->SetValue(value);
}

void Slider::OnChange(std::function<void(float)> handler) const {
  if (auto* slider = ItemOf<SliderItem>(*this)) slider->onChange = std::move(handler);
}

}  // namespace wuguan
