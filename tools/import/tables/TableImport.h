#pragma once

// Turns the sheets of content/tables into the table assets of both languages.

#include <vector>

#include "import/source/ImportRun.h"
#include "import/source/Translator.h"
#include "import/source/TsvFile.h"

namespace wuguan {

struct TableSources {
  // `sprites` is the index that the art step writes.
  static TableSources Read(const std::filesystem::path& content, const std::filesystem::path& sprites,
                           Faults& faults);

  std::vector<TsvFile> Sheets;
  TsvFile Sprites;
  TsvFile LetteredImages;
};

// Needs a Runtime, for the codec key. Gives no assets after a fault.
AssetFiles ImportTables(const TableSources& sources, const Translator& translator, Faults& faults);

}  // namespace wuguan
