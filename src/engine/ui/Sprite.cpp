#include "engine/ui/Sprite.h"

#include <unordered_map>

#include "engine/system/Runtime.h"
#include "engine/system/Text.h"

namespace wuguan {
namespace {

struct SpriteIndex {
  SpriteIndex() {
    constexpr std::size_t kColumns = 7;
    for (const auto line :
         SplitText(Runtime::Current().Assets().Read("sprites/index.tsv").value_or(""), "\n")) {
      const auto cells = SplitText(line, "\t");
      if (cells.size() < kColumns) continue;
      const auto number = [&](int column) { return ParseNumber<float>(cells[column]).value_or(0); };
      const std::string name = LowerCase(cells[0]);
      sprites[name] = {name, {number(1), number(2)}, number(3), number(4), number(5), number(6)};
    }
  }

  std::unordered_map<std::string, Sprite> sprites;
};

}  // namespace

const Sprite* Sprite::Find(std::string_view name) {
  const auto& sprites = Runtime::State<SpriteIndex>().sprites;
  const auto found = sprites.find(LowerCase(name));
  return found == sprites.end() ? nullptr : &found->second;
}

}  // namespace wuguan
