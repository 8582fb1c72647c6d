/*
 * Gives a handle access to the sprite, grey and tint of its picture item, and can size the node to
 * its sprite.
 */
#include "engine/ui/Image.h"

#include "engine/scene/NodeState.h"
#include "engine/ui/PictureItem.h"

namespace wuguan {

const Sprite* Image::GetSprite() const {
  return Item() ? ItemOf<PictureItem>(*this)->CurrentSprite() : nullptr;
}

void Image::SetSprite(const Sprite* sprite) const {
  if (auto* picture = ItemOf<PictureItem>(*this)) picture->SetSprite(sprite);
}

void Image::SetSprite(std::string_view name) const { Write(*this, "sprite", ToQt(name)); }

void Image::SetNativeSize() const {
  // Without a sprite there is no size to take, so the node keeps its own.
  if (const Sprite* sprite = GetSprite()) SetSize(sprite->size);
}

void Image::SetGrey(bool grey) const { Write(*this, "grey", grey); }

void Image::SetTint(Color tint) const { Write(*this, "tint", ToQt(tint)); }

}  // namespace wuguan
