/*
 * Looks sprites up by name in an index read from the bundle's table when the state is first made.
 * Find asks for a twin in the preferred script first and falls back to the original. Names, files
 * and the script are all lower-cased, which is what makes the lookup ignore case.
 */
#include "engine/ui/Sprite.h"

#include <unordered_map>

#include "engine/system/Runtime.h"
#include "engine/system/Text.h"

namespace wuguan {
namespace {

struct SpriteIndex {
  SpriteIndex() {
    constexpr std::size_t kColumns = 7;
    // A table that cannot be read gives an empty index. Short lines are skipped, numbers that do
    // not parse become 0, and a repeated name keeps its last line.
    for (const auto line :
         SplitText(Runtime::Current().Assets().Read("sprites/index.tsv").value_or(""), "\n")) {
      const auto cells = SplitText(line, "\t");
      if (cells.size() < kColumns) continue;
      const auto number = [&](int column) { return ParseNumber<float>(cells[column]).value_or(0); };
      const std::string name = LowerCase(cells[0]);
      sprites[name] = {name, name, {number(1), number(2)}, number(3), number(4), number(5), number(6)};
    }
  }

  // With the script "en", "title" is looked up as "title.en"; the twin takes its size and margins
  // from that line but keeps the name "title".
  const Sprite* Twin(const std::string& name) {
    if (script.empty()) return nullptr;
    const std::string file = name + "." + script;
    const auto found = sprites.find(file);
    if (found == sprites.end()) return nullptr;
    Sprite& twin = twins[file];
    if (twin.name.empty())
      twin = {name,
              file,
              found->second.size,
              found->second.left,
              found->second.top,
              found->second.right,
              found->second.bottom};
    return &twin;
  }

  // Filled only by the constructor, so the pointers that Find gives out stay valid.
  std::unordered_map<std::string, Sprite> sprites;
  // Twins under their originals' names, made when first asked for, so that pointers to them stay valid.
  std::unordered_map<std::string, Sprite> twins;
  std::string script;
};

}  // namespace

const Sprite* Sprite::Find(std::string_view name) {
  auto& index = Runtime::State<SpriteIndex>();
  const std::string key = LowerCase(name);
  if (const Sprite* twin = index.Twin(key)) return twin;
  const auto found = index.sprites.find(key);
  return found == index.sprites.end() ? nullptr : &found->second;
}

void Sprite::PreferScript(std::string_view script) {
  // Pointers already given out are not switched; callers must call Find again to get the twin.
  Runtime::State<SpriteIndex>().script = LowerCase(script);
}

}  // namespace wuguan
