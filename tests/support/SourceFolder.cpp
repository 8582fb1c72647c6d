/*
 * Hands out SOURCE_DIR, which must be defined when this compiles.
 */
#include "support/SourceFolder.h"

namespace wuguan {

std::filesystem::path SourceFolder() { return SOURCE_DIR; }

}  // namespace wuguan
