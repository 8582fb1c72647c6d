#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Geometry.h"

namespace wuguan {

// A picture of the bundles. Its pixels are not read until it is drawn.
struct Sprite {
  // Null when there is none of that name. Names ignore case.
  static const Sprite* Find(std::string_view name);
  // A lettered picture may have a twin for another script, stored as NAME.SCRIPT. From now on Find gives the
  // twin of this script wherever there is one, under the original's name; an empty script gives the
  // originals.
  static void PreferScript(std::string_view script);

  bool Sliced() const { return left + top + right + bottom > 0; }

  std::string name;
  // The picture in the bundle: the name, or that of the twin shown in its place.
  std::string file;
  Vec2 size;
  // The margins that keep their size when a nine-slice picture is stretched.
  float left = 0, top = 0, right = 0, bottom = 0;
};

}  // namespace wuguan
