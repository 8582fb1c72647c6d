// import_texts TEXT_FOLDER FONT OUTPUT_FOLDER
// import_texts --traditional TEXT_FOLDER FONT: writes the traditional form of each line of the input, for the
// lettering that the art build paints into pictures.

#include <fmt/core.h>

#include <iostream>

#include "frame/kit/ExcelTextType.h"
#include "import/texts/TextImport.h"

namespace {

using namespace wuguan;

// Both modes build their translator here, so lettering for pictures and texts for the game follow
// the same table and font.
Translator ReadTranslator(const std::filesystem::path& folder, const char* font, Faults& faults) {
  return Translator(TsvFile::ReadIfPresent(folder / "traditional.tsv", faults), font, faults);
}

// Writes one line for each line read, even when a line has a fault, so output and input stay
// paired. Faults are printed after the last line and turn the exit code to 1.
int PrintTraditional(const std::filesystem::path& folder, const char* font) {
  Faults faults;
  const Translator translator = ReadTranslator(folder, font, faults);
  int number = 0;
  for (std::string line; std::getline(std::cin, line);) {
    // The counter rises before use, so faults count input lines from 1.
    fmt::print("{}\n", translator.Traditional(line, {"lettering", ++number, 1}, faults));
  }
  faults.Print();
  return faults.Any() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before the general case: both forms have an argc of 4, and "--traditional" would
  // otherwise be taken for the text folder.
  if (argc == 4 && std::string_view(argv[1]) == "--traditional") return PrintTraditional(argv[2], argv[3]);
  if (argc != 4) {
    fmt::print(stderr,
               "usage: import_texts TEXT_FOLDER FONT OUTPUT_FOLDER\n"
               "       import_texts --traditional TEXT_FOLDER FONT < LINES\n");
    // Keeps wrong usage apart from the 1 that PrintTraditional returns for faults.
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
    const Translator translator = ReadTranslator(folder, argv[2], faults);
    return ImportTexts(sources, NamesOf(ExcelTextType{}), translator, faults);
  });
}
