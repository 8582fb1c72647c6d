#pragma once

#include "hall/scene/IPanel.h"

namespace wuguan {

// The patriarch temple, with its shrine, wine vats and farm plots.
class PatriarchTemplePanel : public IPanel {
 public:
  explicit PatriarchTemplePanel(Node node) : IPanel(std::move(node), kTempleCell) {}

  void Init() override;

  const Node MoveableArea = Find("Trans_PatriarchTempleMoveableArea");
};

}  // namespace wuguan
