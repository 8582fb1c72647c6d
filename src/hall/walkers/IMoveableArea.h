#pragma once

#include "engine/scene/Component.h"

namespace wuguan {

// A floor whose children, walkers and furniture alike, are drawn in the order in which they stand.
class IMoveableArea : public Component {
 public:
  using Component::Component;

  virtual void Init() {}
  // The walker stays where it is on the screen.
  void PutInTrans(const Node& walker) const;

 private:
  void Update() override;

  float sinceSort_ = 0;
};

// The floors of the other cells, which need nothing more.
using Trans_TigerHallMoveableArea = IMoveableArea;
using Trans_ScriptureLibraryMoveableArea = IMoveableArea;
using Trans_PatriarchTempleMoveableArea = IMoveableArea;
using Trans_CourtyardMoveableArea = IMoveableArea;

}  // namespace wuguan
