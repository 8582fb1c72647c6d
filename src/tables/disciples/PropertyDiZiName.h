#pragma once

#include "tables/Table.h"

namespace wuguan {

// The words from which random names are made: a surname, then a given name.
class PropertyDiZiName : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, Type);  // kXing, kManName or kWomamName.
  WUGUAN_COLUMN(Text, Word);
  WUGUAN_COLUMNS_END;

  static constexpr int kXing = 1;
  static constexpr int kManName = 2;
  static constexpr int kWomamName = 3;
};

class PropertyDiZiNameManager : public Table<PropertyDiZiName> {
  WUGUAN_TABLE(PropertyDiZiNameManager, PropertyDiZiName, "name");

  const std::vector<std::string>& Xing() const { return xing_; }
  const std::vector<std::string>& ManName() const { return manName_; }
  const std::vector<std::string>& WomamName() const { return womamName_; }

  // One word at random; the empty text from an empty list.
  std::string GetXing() const;
  std::string GetManName() const;
  std::string GetWomamName() const;

 private:
  void Derive() override;
  void MapFields(AssetFields& fields) override;

  std::vector<std::string> xing_;
  std::vector<std::string> manName_;
  std::vector<std::string> womamName_;
};

}  // namespace wuguan
