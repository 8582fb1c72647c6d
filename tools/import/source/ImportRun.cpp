/*
 * Runs an import and writes its files only when it has reported no fault. An exception is turned
 * into a fault, so it is printed with the others and also makes the exit code a failure.
 */
#include "import/source/ImportRun.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace wuguan {
namespace {

void WriteFile(const std::filesystem::path& path, const std::string& contents) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream stream(path, std::ios::binary);
  stream << contents;
  // Closing flushes the buffer, so a failure that shows only then, as on a full disk, still
  // reaches the check.
  stream.close();
  if (!stream) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int RunImport(const std::filesystem::path& output, const std::function<AssetFiles(Faults&)>& import) {
  Faults faults;
  try {
    const AssetFiles files = import(faults);
    if (!faults.Any()) {
      for (const auto& [name, contents] : files) WriteFile(output / name, contents);
    }
  } catch (const std::exception& error) {
    faults.Add({"import"}, error.what());
  }
  faults.Print();
  return faults.Any() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace wuguan
