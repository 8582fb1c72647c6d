#pragma once

#include "hall/scene/IPanel.h"

namespace wuguan {

// The scripture library, where the master sits, challenges arrive and travellers come home.
class ScriptureLibraryPanel : public IPanel {
 public:
  explicit ScriptureLibraryPanel(Node node) : IPanel(std::move(node), kLibraryCell) {}

  void Init() override;

  // Both are shown once their functions unlock.
  const Node ZhangMen = Find("ZhangMen");
  const Node Btn_WuGuanEnemy = Find("Btn_WuGuanEnemy");
  const Node MoveableArea = Find("Trans_ScriptureLibraryMoveableArea");
};

}  // namespace wuguan
