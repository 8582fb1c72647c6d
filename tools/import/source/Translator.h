#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "import/source/TsvFile.h"

namespace wuguan {

// Makes the traditional form of a simplified text, and sees to it that the game's font can draw both.
class Translator {
 public:
  // Each line of `overrides` is a simplified phrase and the traditional one to use in place of OpenCC's.
  // Throws when the font or OpenCC's dictionaries cannot be opened.
  Translator(const TsvFile& overrides, const std::filesystem::path& font, Faults& faults);
  ~Translator();

  std::string Traditional(const std::string& simplified, const Place& place, Faults& faults) const;
  void CheckGlyphs(const std::string& text, const Place& place, Faults& faults) const;

 private:
  struct Libraries;
  std::unique_ptr<Libraries> libraries_;
  std::vector<std::pair<std::string, std::string>> overrides_;  // Longest first.
};

}  // namespace wuguan
