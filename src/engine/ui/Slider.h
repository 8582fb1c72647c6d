#pragma once

#include "engine/scene/Node.h"

namespace wuguan {

// A handle to a bar that shows a value from 0 to 1. Values outside that range are clamped.
class Slider : public Node {
 public:
  Slider() = default;
  Slider(const Node& node) : Node(node, "wuguan::SliderItem") {}

  float Value() const;
  void SetValue(float value) const;
  // Shows `part` of `whole`; full when the whole is nothing.
  void SetShare(double part, double whole) const {
    SetValue(whole > 0 ? static_cast<float>(part / whole) : 1);
  }
  void OnChange(std::function<void(float value)> handler) const;
};

}  // namespace wuguan
