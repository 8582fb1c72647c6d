// import_texts TEXT_FOLDER FONT OUTPUT_FOLDER

#include <fmt/core.h>

#include "frame/kit/ExcelTextType.h"
#include "import/texts/TextImport.h"

int main(int argc, char** argv) {
  using namespace wuguan;
  if (argc != 4) {
    fmt::print(stderr, "usage: import_texts TEXT_FOLDER FONT OUTPUT_FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  return RunImport(argv[3], [&](Faults& faults) {
    TextSources sources;
    for (const auto& path : TsvFile::Below(folder / "labels")) {
      sources.Labels.push_back(TsvFile::Read(path, faults));
    }
    sources.Messages = TsvFile::Read(folder / "messages.tsv", faults);
    sources.Images = TsvFile::ReadIfPresent(folder / "images.tsv", faults);
    const Translator translator(TsvFile::ReadIfPresent(folder / "traditional.tsv", faults), argv[2], faults);
    return ImportTexts(sources, NamesOf(ExcelTextType{}), translator, faults);
  });
}
