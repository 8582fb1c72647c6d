#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"

namespace wuguan {

// A handle to a Picture of a template.
class Image : public Node {
 public:
  Image() = default;
  Image(const Node& node) : Node(node, "wuguan::PictureItem") {}

  const Sprite* GetSprite() const;
  // Null shows nothing.
  void SetSprite(const Sprite* sprite) const;
  // A name that the bundles lack shows nothing, and is logged as a fault.
  void SetSprite(std::string_view name) const;
  void SetNativeSize() const;
  void SetGrey(bool grey) const;
  // Multiplies the picture's colours; white leaves it as drawn.
  void SetTint(Color tint) const;
};

}  // namespace wuguan
