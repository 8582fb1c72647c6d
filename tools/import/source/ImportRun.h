#pragma once

// The frame of an importer's main function: it writes every asset, or reports the faults and writes none.

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "import/source/Faults.h"

namespace wuguan {

using AssetFiles = std::map<std::string, std::string>;  // Path below the output folder -> contents.

// Returns the process's exit code.
int RunImport(const std::filesystem::path& output, const std::function<AssetFiles(Faults&)>& import);

}  // namespace wuguan
