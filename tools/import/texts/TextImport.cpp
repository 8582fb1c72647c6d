/*
 * Turns parsed tab-separated lines into two JSON documents, one for texts and one for images.
 * ImportTexts runs a single TextImporter over labels, messages and images in turn, and each pass
 * returns an array of rows that carry their index. Labels and messages meet in TextRow, which
 * translates each variant and decides whether the text is fixed, while images keep just their
 * sprite names. Problems do not stop the work: they gather in the shared Faults with their place
 * in the source, so the returned assets can be incomplete when faults were added.
 */
#include "import/texts/TextImport.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

namespace wuguan {
namespace {

using Json = nlohmann::ordered_json;

// The messages that the game formats with one argument; the others get none.
constexpr std::array<std::string_view, 12> kMessagesWithArgument = {"TipDiscipleWuXing",
                                                                    "LackTalentPoint",
                                                                    "Lack",
                                                                    "WaiUp",
                                                                    "WaiDown",
                                                                    "NeiUp",
                                                                    "NeiDown",
                                                                    "QingUp",
                                                                    "QingDown",
                                                                    "FavorabilityUp",
                                                                    "LackReputationWithLevel",
                                                                    "LoginRetry"};

// The numbers of a text's placeholders, or nothing when a brace is neither doubled nor part of {0} to {9}.
std::optional<std::set<int>> Placeholders(std::string_view text) {
  // A set, so a placeholder used twice counts once: "{0} or {0}" gives just 0.
  std::set<int> numbers;
  // Each turn drops the text before the next brace and then at least two characters more, so the
  // scan ends. For "a{{b}}{1}" it passes over both doubled braces and records 1.
  for (size_t at; (at = text.find_first_of("{}")) != std::string_view::npos;) {
    text.remove_prefix(at);
    // Doubled braces are literal text. "{{0}}" therefore yields an empty set, not the number 0,
    // and without this branch it would be refused.
    if (text.starts_with("{{") || text.starts_with("}}")) {
      text.remove_prefix(2);
    } else if (text.size() >= 3 && text[0] == '{' && text[1] >= '0' && text[1] <= '9' && text[2] == '}') {
      numbers.insert(text[1] - '0');
      text.remove_prefix(3);
    } else {
      // Reached by a lone brace, by a name as in "{a}" and by two digits as in "{10}". One such
      // brace spoils the whole text, whatever was collected before it.
      return std::nullopt;
    }
  }
  return numbers;
}

class TextImporter {
 public:
  TextImporter(const Translator& translator, Faults& faults) : translator_(translator), faults_(faults) {}

  Json Labels(const std::vector<TsvFile>& files) {
    Json rows = Json::array();
    // One map spans all the label files, so a key repeated in another file is caught too.
    FirstUses keys;
    for (const TsvFile& file : files) {
      for (const TsvLine& line : file.Lines) {
        const std::string& key = line.Cells[0];
        const size_t dot = key.find('.');
        // The first dot splits the key, so "Shop.Title.Big" becomes the parent "Shop" and the name
        // "Title.Big". Refused are "Title", ".Title", "Shop." and anything with a space.
        if (dot == std::string::npos || dot == 0 || dot + 1 == key.size() || key.find(' ') != key.npos) {
          faults_.Add(file.PlaceOf(line, 0), fmt::format("'{}' is not a key like ParentName.Name", key));
          continue;
        }
        Claim(keys, file, line);
        // The size before the push is the row's own position. A refused key adds no row and so
        // leaves no gap in the numbering, while a duplicate is reported but still gets its row.
        rows.push_back(TextRow(key.substr(0, dot), key.substr(dot + 1), rows.size(), file, line));
      }
    }
    return rows;
  }

  Json Messages(const TsvFile& file, const std::vector<std::string_view>& names) {
    Json rows = Json::array();
    // A wrong count is reported without giving up: the loop below compares as many lines as both
    // sides have, so that the first name out of place is reported too.
    if (file.Lines.size() != names.size()) {
      faults_.Add({file.Name},
                  fmt::format("expected {} messages, found {}", names.size(), file.Lines.size()));
    }
    // The position serves as the row's Index as well, which is why the lines must follow the order
    // of the names exactly.
    for (size_t i = 0; i < std::min(names.size(), file.Lines.size()); ++i) {
      const TsvLine& line = file.Lines[i];
      if (line.Cells[0] != names[i]) {
        faults_.Add(file.PlaceOf(line, 0), fmt::format("expected the message {} here", names[i]));
        break;  // Every later line would be out of step too.
      }
      if (line.Cells.size() > 2) faults_.Add(file.PlaceOf(line, 2), "a message has one text");
      // A line without a text is skipped here because Variants, reached through TextRow, reports
      // it.
      if (line.Cells.size() > 1) CheckArguments(line.Cells[0], line.Cells[1], file.PlaceOf(line, 1));
      rows.push_back(TextRow("ExcelText", line.Cells[0], i, file, line));
    }
    return rows;
  }

  Json Images(const TsvFile& file) {
    Json rows = Json::array();
    FirstUses names;
    for (const TsvLine& line : file.Lines) {
      Claim(names, file, line);
      rows.push_back({{"Name", line.Cells[0]}, {"Index", rows.size()}, {"SpriteName", Variants(file, line)}});
    }
    return rows;
  }

 private:
  using FirstUses = std::map<std::string, Place>;

  void Claim(FirstUses& uses, const TsvFile& file, const TsvLine& line) {
    const auto [first, isNew] = uses.emplace(line.Cells[0], file.PlaceOf(line, 0));
    if (isNew) return;
    faults_.Add(file.PlaceOf(line, 0), fmt::format("{} is already defined at {}:{}", first->first,
                                                   first->second.File, first->second.Line));
  }

  // Returns the cells after the key. A line with only a key adds a fault and gives an empty list,
  // so callers must cope with no variants. The key cell itself has to exist, as the copy starts
  // one past it.
  std::vector<std::string> Variants(const TsvFile& file, const TsvLine& line) {
    if (line.Cells.size() < 2) faults_.Add(file.PlaceOf(line, 1), "expected a tab and a text after the key");
    return {line.Cells.begin() + 1, line.Cells.end()};
  }

  void CheckArguments(const std::string& name, const std::string& text, const Place& place) {
    const auto found = Placeholders(text);
    const bool takesOne = std::ranges::find(kMessagesWithArgument, name) != kMessagesWithArgument.end();
    // A text with a malformed brace passes here, since TextRow reports that brace and a second
    // fault would only repeat it. For "Lack", "{0}" and "{0}{0}" are accepted, while "{1}",
    // "{0}{1}" and a text without placeholders are not.
    if (!found || *found == (takesOne ? std::set{0} : std::set<int>{})) return;
    faults_.Add(place,
                takesOne ? name + " takes exactly the placeholder {0}" : name + " takes no placeholder");
  }

  Json TextRow(const std::string& parent, const std::string& name, size_t index, const TsvFile& file,
               const TsvLine& line) {
    const std::vector<std::string> simplified = Variants(file, line);
    std::vector<std::string> traditional;
    for (const std::string& variant : simplified) {
      // One entry is added to the traditional list per pass, so its size plus one is the cell of
      // the current variant: the first stands in cell 1, after the key.
      const Place place = file.PlaceOf(line, traditional.size() + 1);
      if (!Placeholders(variant))
        faults_.Add(place, "a brace must be doubled or form a placeholder like {0}");
      traditional.push_back(translator_.Traditional(variant, place, faults_));
    }
    // Fixed means that there is nothing to choose and nothing to fill in. Two variants, no variant
    // or a "{0}" in the only one each make it false.
    const bool fixed = simplified.size() == 1 && simplified[0].find("{0}") == std::string::npos;
    return {{"ParentName", parent},
            {"Name", name},
            {"Fixed", fixed},
            {"Index", index},
            {"SimplifiedChineses", simplified},
            {"TraditionalChineses", traditional}};
  }

  // Both are borrowed, so the translator and the faults must outlive the importer.
  const Translator& translator_;
  Faults& faults_;
};

}  // namespace

AssetFiles ImportTexts(const TextSources& sources, const std::vector<std::string_view>& messageNames,
                       const Translator& translator, Faults& faults) {
  TextImporter importer(translator, faults);
  Json texts;
  // The ordered JSON type writes members in the order they were added, so these assignments also
  // set the layout of the asset.
  texts["FixedText"] = importer.Labels(sources.Labels);
  texts["ExcelText"] = importer.Messages(sources.Messages, messageNames);
  Json images;
  images["Images"] = importer.Images(sources.Images);
  return {{"texts/uitextmanager.json", texts.dump()}, {"texts/uiimagemanager.json", images.dump()}};
}

}  // namespace wuguan
