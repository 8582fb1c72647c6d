#pragma once

// Turns the labels, messages and lettered pictures of content/text into the game's two text assets.

#include <string>
#include <vector>

#include "import/source/ImportRun.h"
#include "import/source/Translator.h"
#include "import/source/TsvFile.h"

namespace wuguan {

struct TextSources {
  std::vector<TsvFile> Labels;
  TsvFile Messages;
  TsvFile Images;
};

// `messageNames` are the names that the messages must have, in order.
AssetFiles ImportTexts(const TextSources& sources, const std::vector<std::string_view>& messageNames,
                       const Translator& translator, Faults& faults);

}  // namespace wuguan
