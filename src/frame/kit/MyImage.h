#pragma once

#include "engine/ui/Image.h"
#include "frame/kit/UIImageManager.h"

namespace wuguan {

// A lettered picture that knows its row of the image table, which its template names as `row`.
class MyImage : public Image {
 public:
  using Image::Image;

  void ChangeSprite(int variant) const { SetSprite(UIImageManager::Get().Row(Row()).Sprite(variant)); }
};

}  // namespace wuguan
