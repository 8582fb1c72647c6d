#pragma once

#include "engine/system/Device.h"
#include "import/source/Translator.h"

namespace wuguan {

// The importer's translator on the game's font, with the given lines as its overrides.
inline Translator TestTranslator(std::string_view overrides, Faults& faults) {
  return {TsvFile::Parse("traditional.tsv", overrides, faults),
          Device::ProgramFolder() / "content/fonts/font.ttf", faults};
}

}  // namespace wuguan
