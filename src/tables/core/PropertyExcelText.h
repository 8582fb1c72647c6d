#pragma once

#include "tables/Table.h"

namespace wuguan {

// The message texts as a table. The game shows messages from the text asset instead.
class PropertyExcelText : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(StoredText, ConstKey);
  WUGUAN_COLUMN(Text, ConstValue);
  WUGUAN_COLUMNS_END;
};

class PropertyExcelTextManager : public Table<PropertyExcelText> {
  WUGUAN_TABLE(PropertyExcelTextManager, PropertyExcelText, "Sheet2");

  std::string TableDir() const override { return "messages.tsv"; }
};

}  // namespace wuguan
