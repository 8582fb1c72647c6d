#pragma once

#include "hall/scene/IPanel.h"

namespace wuguan {

// The courtyard. Nothing in the game leads here.
class CourtyardPanel : public IPanel {
 public:
  explicit CourtyardPanel(Node node) : IPanel(std::move(node), kCourtyardCell) {}

  const Node MoveableArea = Find("Trans_CourtyardMoveableArea");

 private:
  void Start() override;
};

}  // namespace wuguan
