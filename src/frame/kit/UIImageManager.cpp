/*
 * Loads the table of lettered pictures from a JSON resource when the manager is constructed, and
 * finds its rows by name.
 */
#include "frame/kit/UIImageManager.h"

#include <nlohmann/json.hpp>

#include "engine/system/JsonBounds.h"
#include "engine/system/Runtime.h"
#include "frame/kit/FactoryManager.h"

namespace wuguan {

// Reading a row raises if any field listed here is missing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(UIImage, Name, Index, SpriteName)

// The sprites themselves give their traditional twins while the game speaks traditional Chinese.
std::string UIImage::Sprite(int variant) const { return SpriteName.at(variant); }

UIImageManager::UIImageManager()
    : Images([] {
        const auto text = FactoryManager::GetResource("UIImageManager").value();
        // The bounds are checked before the parser sees the text.
        kAssetBounds.Require(text, "图片表");
        return nlohmann::json::parse(text).at("Images").get<std::vector<UIImage>>();
      }()) {}

const UIImageManager& UIImageManager::Get() { return Runtime::State<UIImageManager>(); }

const UIImage& UIImageManager::Row(std::string_view name) const {
  // A linear search: of rows with the same name, the first is found. The reference returned points
  // into Images.
  const auto found = std::ranges::find(Images, name, &UIImage::Name);
  if (found == Images.end()) throw std::out_of_range(fmt::format("缺少图片行{}", name));
  return *found;
}

}  // namespace wuguan
