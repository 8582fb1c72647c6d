#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace wuguan {

// A cut-out figure as the bundles hold it: its pieces, the skins that dress them and the clips that move
// them. The origin is at its feet, with y up and angles anticlockwise.
struct FigureData {
  // Where a piece is, relative to its parent's joint.
  struct Pose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, opacity = 1;
  };

  struct Piece {
    std::string name;
    // An index into `pieces`, or -1.
    int parent = -1;
    // The joint within the sprite, as shares from its bottom left.
    Vec2 pivot{0.5f, 0.5f};
    const Sprite* sprite = nullptr;
    Pose rest;
  };

  struct Track {
    float ValueAt(float time) const;

    int piece = 0;
    float Pose::*channel = nullptr;
    bool linear = false;
    std::vector<std::pair<float, float>> keys;
  };

  struct Clip {
    float length = 0;
    std::vector<Track> tracks;
    std::vector<std::pair<float, std::string>> events;
  };

  // The sprite of each piece.
  using Skin = std::vector<const Sprite*>;

  // Read once a run. Null, with a fault logged, when the figure is missing or malformed.
  static const FigureData* Load(std::string_view name);

  // Every piece at that moment of the clip, or at rest when there is none.
  std::vector<Pose> PoseAt(const Clip* clip, float time) const;

  Vec2 size;
  // In drawing order.
  std::vector<Piece> pieces;
  std::map<std::string, Skin, std::less<>> skins;
  std::map<std::string, Clip, std::less<>> clips;
};

}  // namespace wuguan
