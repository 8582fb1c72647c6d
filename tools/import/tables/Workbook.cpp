/*
 * Pairs each sheet with the table of its name, fills the tables, and then splits the equipment by
 * the rows of the suit table. The constructor runs these steps in this order, because filling
 * needs the pairs and the split needs filled rows. Faults go into the shared list, and one found
 * by the end of the pairing ends the work before any table is filled.
 */
#include "import/tables/Workbook.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "tables/AllTables.h"
#include "tables/SheetError.h"
#include "tables/core/PropertyPropertyType.h"

namespace wuguan {

Workbook::Workbook(const std::vector<TsvFile>& files, decltype(CellContext::Translate) translate,
                   Faults& faults) {
  MatchFiles(files, faults);
  // `faults` is shared, so a fault from before this constructor also stops here. Of throws for a
  // table without a sheet, which the lines below must not meet.
  if (faults.Any()) return;

  CellContext context{.Translate = std::move(translate)};
  const Sheet& items = Of(PropertyPropertyManager::kNames).Source;
  const std::vector<std::string_view>& kinds = NamesOf(PropertyPropertyType{});
  // Row n of the items belongs to the nth name of the enum. The ids are read as text because Fill
  // needs them before any table is filled. The shorter of the two lists sets the end, so a wrong
  // row count cannot run past either.
  for (int position = 0; position < std::min<int>(items.RowCount(), std::ssize(kinds)); ++position) {
    context.ItemIds.emplace(kinds[position], items.Written(position, "ID"));
  }
  for (const Entry& entry : entries_) entry.Source.Fill(*entry.Table, context, faults);

  // Split reports a bad row by throwing, and the position and column in the error become a place
  // in the equipment sheet.
  try {
    Get<PropertyEquipmentManager>().Split(Get<PropertyEquipmentPackageManager>().Rows());
  } catch (const SheetError& error) {
    faults.Add(Of(PropertyEquipmentManager::kNames).Source.PlaceOf(error.Position, error.ColumnName),
               error.what());
  }
}

const Workbook::Entry& Workbook::Of(const TableNames& names) const {
  for (const Entry& entry : entries_) {
    if (entry.Table->ToString() == names.Asset) return entry;
  }
  throw std::out_of_range(fmt::format("{} has no sheet", names.Asset));
}

void Workbook::MatchFiles(const std::vector<TsvFile>& files, Faults& faults) {
  std::map<std::string, const TsvFile*> unclaimed;
  for (const TsvFile& file : files) {
    // The key is the file name without its folder, so two sheets of one name in different folders
    // clash. The first one stays.
    const auto [first, isNew] = unclaimed.emplace(std::filesystem::path(file.Name).filename(), &file);
    if (!isNew) faults.Add({file.Name}, "the table already has the sheet " + first->second->Name);
  }
  for (std::unique_ptr<IProperty>& table : MakeAllTables()) {
    // Taking the sheet out of the map leaves there, after the loop, just the files that no table
    // wanted.
    const auto claimed = unclaimed.extract(table->TableDir());
    if (!claimed) {
      faults.Add({table->TableDir()}, "the sheet is missing");
      continue;
    }
    Sheet sheet(*claimed.mapped(), table->Columns(), faults);
    entries_.push_back({std::move(table), std::move(sheet)});
  }
  for (const auto& [name, file] : unclaimed) faults.Add({file->Name}, "no table has rows of this name");
}

}  // namespace wuguan
