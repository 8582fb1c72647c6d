#include "import/tables/TableImport.h"

#include "import/tables/Workbook.h"
#include "import/tables/rules/Rules.h"

namespace wuguan {

TableSources TableSources::Read(const std::filesystem::path& content, const std::filesystem::path& sprites,
                                Faults& faults) {
  TableSources sources;
  for (const auto& path : TsvFile::Below(content / "tables"))
    sources.Sheets.push_back(TsvFile::Read(path, faults));
  // The message table is the text asset's message list once more, so it has no sheet of its own.
  TsvFile& messages = sources.Sheets.emplace_back(TsvFile::Read(content / "text/messages.tsv", faults));
  messages.Lines.insert(messages.Lines.begin(), {0, {"ConstKey", "ConstValue"}});
  sources.Sprites = TsvFile::Read(sprites, faults);
  sources.LetteredImages = TsvFile::ReadIfPresent(content / "text/images.tsv", faults);
  return sources;
}

AssetFiles ImportTables(const TableSources& sources, const Translator& translator, Faults& faults) {
  const Workbook simplified(sources.Sheets, nullptr, faults);
  // The rules take every cell to be of its kind and every index to be whole.
  if (faults.Any()) return {};
  CheckRules(simplified, sources.Sprites, sources.LetteredImages, faults);
  if (faults.Any()) return {};

  const auto translate = [&](const std::string& text, const Place& place) {
    return translator.Traditional(text, place, faults);
  };
  const Workbook traditional(sources.Sheets, translate, faults);
  if (faults.Any()) return {};

  AssetFiles assets;
  const auto write = [&assets](const Workbook& workbook, Language language) {
    for (const auto& [table, sheet] : workbook.Entries())
      assets[table->AssetPath(language)] = table->WriteAsset();
  };
  write(simplified, Language::SimplifiedChinese);
  write(traditional, Language::TraditionalChinese);
  return assets;
}

}  // namespace wuguan
