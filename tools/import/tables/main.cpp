#include <fmt/core.h>

#include "engine/system/Log.h"
#include "engine/system/Runtime.h"
#include "import/tables/TableImport.h"

int main(int argc, char** argv) {
  using namespace wuguan;
  if (argc != 6) {
    fmt::print(stderr, "usage: import_tables CONTENT_FOLDER SPRITE_INDEX FONT SETTINGS OUTPUT_FOLDER\n");
    return 2;
  }
  const std::filesystem::path content = argv[1];
  return RunImport(argv[5], [&](Faults& faults) {
    // A rule that meets a missing row reports it with its place, so the lookup need not log it too.
    Log::SetSink([](const Log::Line&) {});
    const Runtime runtime(Environment{.settings = Settings::Load(argv[4])});
    const Translator translator(TsvFile::ReadIfPresent(content / "text/traditional.tsv", faults), argv[3],
                                faults);
    return ImportTables(TableSources::Read(content, argv[2], faults), translator, faults);
  });
}
