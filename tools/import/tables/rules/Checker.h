#pragma once

#include <set>

#include "import/tables/rules/SheetChecks.h"

namespace wuguan {

enum class ConstType;
enum class PropertyPropertyType;

// Hands out the checks of each table, and holds what rules of different features share.
class Checker {
 public:
  Checker(const Workbook& workbook, const TsvFile& sprites, Faults& faults);

  // `mayBeEmpty` names columns whose cells need not be filled.
  template <class Manager>
  TableChecks<Manager> Of(ColumnNames mayBeEmpty = {}) {
    for (const std::string_view column : mayBeEmpty) mayBeEmpty_.emplace(Manager::kNames.Asset, column);
    return {workbook_.Of(Manager::kNames), faults_};
  }

  bool HasSprite(std::string_view name) const;
  void RequireSprite(const SheetChecks& sheet, const Item& row, std::string_view column,
                     const std::string& name) const;
  // Every row has the sprite `prefix` followed by its number in the column.
  void RequireSprites(const SheetChecks& sheet, std::string_view column, std::string_view prefix) const;
  // The column holds items, given as many times as `countColumn` says.
  void RequireRewards(const SheetChecks& sheet, std::string_view itemColumn = "PropertyID",
                      std::string_view countColumn = "Count");
  // Whatever the game asks for must be given somewhere. Rewards count as given by themselves.
  void Gives(const SheetChecks& sheet, std::string_view column);
  void AsksFor(const SheetChecks& sheet, ColumnNames columns);

  int Constant(ConstType key) const;
  int ItemId(PropertyPropertyType kind) const;
  // The reputation level at which a function opens, and the reputation that this takes.
  int UnlockLevel(int function) const;
  int UnlockHonor(int function) const;

  // After all other rules: cells are filled unless they may be empty, and item ids name items.
  void CheckEveryCell();
  // After all other rules too.
  void CheckSources();

 private:
  const Workbook& workbook_;
  std::set<std::string> sprites_;
  std::set<std::pair<std::string_view, std::string_view>> mayBeEmpty_;
  std::set<int> given_;
  std::vector<std::pair<SheetChecks, std::string_view>> askedFor_;
  Faults& faults_;
};

}  // namespace wuguan
