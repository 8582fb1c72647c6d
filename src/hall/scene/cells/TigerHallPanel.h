#pragma once

#include "hall/scene/IPanel.h"

namespace wuguan {

// The tiger hall, where the rangers rest.
class TigerHallPanel : public IPanel {
 public:
  explicit TigerHallPanel(Node node) : IPanel(std::move(node), kTigerHallCell) {}

  void Init() override;

  const Node MoveableArea = Find("Trans_TigerHallMoveableArea");
};

}  // namespace wuguan
