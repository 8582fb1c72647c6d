#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wuguan {

// A lettered picture with several variants, such as the two verdicts. Each variant's sprite is drawn once in
// each script, and the sprite lookup gives the display language's.
struct UIImage {
  // The sprite of a variant. Raises when there is no such variant.
  std::string Sprite(int variant) const;

  std::string Name;
  int Index = 0;
  std::vector<std::string> SpriteName;
};

// Every such picture, from content/text/images.tsv.
class UIImageManager {
 public:
  UIImageManager();
  static const UIImageManager& Get();

  // Raises when there is none.
  const UIImage& Row(std::string_view name) const;

  std::vector<UIImage> Images;
};

}  // namespace wuguan
