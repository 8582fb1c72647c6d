#pragma once

#include <filesystem>

namespace wuguan {

// The root of the project's sources.
std::filesystem::path SourceFolder();

}  // namespace wuguan
