#pragma once

#include <memory>
#include <vector>

#include "import/tables/Sheet.h"

namespace wuguan {

// All the tables in one language, each with the sheet that it came from.
class Workbook {
 public:
  struct Entry {
    std::unique_ptr<IProperty> Table;
    Sheet Source;
  };

  // Sheets are matched to tables by their file names. After a fault the tables are incomplete.
  Workbook(const std::vector<TsvFile>& files, decltype(CellContext::Translate) translate, Faults& faults);

  const std::vector<Entry>& Entries() const { return entries_; }
  const Entry& Of(const TableNames& names) const;

  template <class Manager>
  Manager& Get() const {
    return static_cast<Manager&>(*Of(Manager::kNames).Table);
  }

 private:
  void MatchFiles(const std::vector<TsvFile>& files, Faults& faults);

  std::vector<Entry> entries_;
};

}  // namespace wuguan
