#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace wuguan {

// Texts and pictures whose opacity is set together.
struct Fade {
  void FadeAll(float value) const {
    for (const Node& text : Texts) text.SetOpacity(value);
    for (const Node& image : Images) image.SetOpacity(value);
  }

  std::vector<Node> Texts;
  std::vector<Node> Images;
};

}  // namespace wuguan
