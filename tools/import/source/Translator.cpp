/*
 * Converts simplified text with OpenCC, except for the phrases that the overrides replace, and
 * reports characters the font lacks. The constructor opens the libraries and sorts the overrides;
 * Traditional then cuts a text at each override, converts the stretches between and checks the
 * glyphs of both forms.
 */
#include "import/source/Translator.h"

#include <fmt/core.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <opencc/SimpleConverter.hpp>

#include <QString>
#include <algorithm>
#include <stdexcept>

#include "import/source/Utf8.h"

namespace wuguan {

struct Translator::Libraries {
  ~Libraries() { FT_Done_FreeType(FreeType); }  // Closes the face too.

  opencc::SimpleConverter Converter{"s2tw.json"};
  FT_Library FreeType = nullptr;
  FT_Face Face = nullptr;
};

Translator::Translator(const TsvFile& overrides, const std::filesystem::path& font, Faults& faults)
    : libraries_(std::make_unique<Libraries>()) {
  // On a throw the finished member libraries_ is still destroyed, which releases what FreeType has
  // opened.
  if (FT_Init_FreeType(&libraries_->FreeType) != 0 ||
      FT_New_Face(libraries_->FreeType, font.c_str(), 0, &libraries_->Face) != 0) {
    throw std::runtime_error("cannot open the font " + font.string());
  }
  for (const TsvLine& line : overrides.Lines) {
    if (line.Cells.size() == 2 && !line.Cells[0].empty() && !line.Cells[1].empty()) {
      overrides_.emplace_back(line.Cells[0], line.Cells[1]);
    } else {
      faults.Add(overrides.PlaceOf(line, 0), "expected a simplified phrase, a tab and its traditional form");
    }
  }
  // Longest first lets a phrase win over a shorter one that begins it. Among equal lengths the
  // file's order stays, so the first of two duplicates applies.
  std::ranges::stable_sort(overrides_, std::greater{}, [](const auto& pair) { return pair.first.size(); });
}

// Defined here because unique_ptr needs the complete Libraries type to delete it.
Translator::~Translator() = default;

std::string Translator::Traditional(const std::string& simplified, const Place& place, Faults& faults) const {
  std::string traditional;
  std::string pending;  // OpenCC chooses characters by phrase, so it gets the longest runs possible.
  for (std::string_view rest = simplified; !rest.empty();) {
    const auto match =
        std::ranges::find_if(overrides_, [rest](const auto& pair) { return rest.starts_with(pair.first); });
    if (match == overrides_.end()) {
      // Moving by bytes is enough: in UTF-8 a whole phrase cannot match from the middle of a
      // character.
      pending += rest.front();
      rest.remove_prefix(1);
    } else {
      traditional += libraries_->Converter.Convert(std::exchange(pending, {})) + match->second;
      rest.remove_prefix(match->first.size());
    }
  }
  traditional += libraries_->Converter.Convert(pending);
  CheckGlyphs(simplified, place, faults);
  CheckGlyphs(traditional, place, faults);
  return traditional;
}

void Translator::CheckGlyphs(const std::string& text, const Place& place, Faults& faults) const {
  // Text that is not well-formed is passed over. value_or returns the string by value, so the loop
  // keeps it alive.
  for (const char32_t point : DecodeUtf8(text).value_or(U"")) {
    // FreeType gives index 0 for a character the font lacks; a line break needs no glyph.
    if (point == U'\n' || FT_Get_Char_Index(libraries_->Face, point) != 0) continue;
    faults.Add(place, fmt::format("the font has no glyph for {} (U+{:04X})",
                                  QString::fromUcs4(&point, 1).toStdString(), static_cast<unsigned>(point)));
  }
}

}  // namespace wuguan
