/*
 * Hands the rules their lookups and shared checks, and gathers what can be judged only when all
 * rules have run: the items given, the items asked for, and the columns that may be empty. Rules
 * add to these collections through Of, Gives, RequireRewards and AsksFor. CheckSources and
 * CheckEveryCell read them, so both must come last, or they would report items and columns that a
 * later rule accounts for.
 */
#include "import/tables/rules/Checker.h"

#include <fmt/core.h>

#include "engine/system/Text.h"
#include "import/tables/rules/Rules.h"
#include "tables/core/ConstType.h"
#include "tables/core/PropertyConst.h"
#include "tables/core/PropertyProperty.h"
#include "tables/core/PropertyPropertyType.h"
#include "tables/reputation/PropertyFunctionUnlock.h"
#include "tables/reputation/PropertyHonorLevel.h"
#include "tables/shop/PropertyLimitBuy.h"

namespace wuguan {

// The workbook and the faults are kept by reference and must outlive the checker. Sprite names are
// stored in lower case, and HasSprite lowers its argument too, so case makes no difference.
Checker::Checker(const Workbook& workbook, const TsvFile& sprites, Faults& faults)
    : workbook_(workbook), faults_(faults) {
  for (const TsvLine& line : sprites.Lines) sprites_.insert(LowerCase(line.Cells[0]));
}

bool Checker::HasSprite(std::string_view name) const { return sprites_.contains(LowerCase(name)); }

void Checker::RequireSprite(const SheetChecks& sheet, const Item& row, std::string_view column,
                            const std::string& name) const {
  sheet.Require(HasSprite(name), row, column, fmt::format("there is no sprite '{}'", name));
}

// With the prefix "BS_", a row whose number is 7 needs the sprite BS_7.
void Checker::RequireSprites(const SheetChecks& sheet, std::string_view column,
                             std::string_view prefix) const {
  for (const auto& [row, number] : sheet.Numbers(column)) {
    RequireSprite(sheet, *row, column, fmt::format("{}{}", prefix, number));
  }
}

void Checker::RequireRewards(const SheetChecks& sheet, std::string_view itemColumn,
                             std::string_view countColumn) {
  // Records the rewards as given, so a caller need not call Gives for the same column.
  Gives(sheet, itemColumn);
  for (const auto& [row, item] : sheet.Numbers(itemColumn)) {
    const int count = row->IntCell(sheet.NumberOf(countColumn));
    sheet.Require(count >= 1, *row, countColumn, "must be at least 1");
    // A count of 1 passes for any item, while 2 fails for equipment. A count of 0 is reported just
    // once, by the line above.
    sheet.Require(!IsEquipment(item) || count <= 1, *row, countColumn,
                  "equipment is given one piece at a time");
  }
}

void Checker::Gives(const SheetChecks& sheet, std::string_view column) {
  for (const auto& [row, item] : sheet.Numbers(column)) given_.insert(item);
}

void Checker::AsksFor(const SheetChecks& sheet, ColumnNames columns) {
  // The cells are read later, in CheckSources, since a rule that has yet to run may give the item.
  // The column is kept as a view, so its text must live as long as the checker; the rules pass
  // literals.
  for (const std::string_view column : columns) askedFor_.emplace_back(sheet, column);
}

void Checker::CheckSources() {
  for (const auto& [sheet, column] : askedFor_) {
    for (const auto& [row, item] : sheet.Numbers(column)) {
      sheet.Require(given_.contains(item), *row, column, "nothing in the game gives this item");
    }
  }
  // What the code itself charges for skills and levels.
  using enum PropertyPropertyType;
  for (const PropertyPropertyType kind : {WuXueDian, MengPoTang, DiZiJingYan}) {
    Of<PropertyPropertyManager>().Require(given_.contains(ItemId(kind)),
                                          fmt::format("nothing in the game gives {}", NameOf(kind)));
  }
}

// A missing row reads as 0 in these lookups: the rules of its own table report it.
int Checker::Constant(ConstType key) const {
  // A value that is not a whole number reads as 0 too.
  const PropertyConst* row = workbook_.Get<PropertyConstManager>().Find(NameOf(key));
  return row ? ParseNumber<int>(row->ConstValue()).value_or(0) : 0;
}

int Checker::ItemId(PropertyPropertyType kind) const {
  // The enum value is the row's position in the table, not its id.
  const PropertyProperty* row = workbook_.Get<PropertyPropertyManager>().At(static_cast<int>(kind));
  return row ? row->GetID() : 0;
}

int Checker::UnlockLevel(int function) const {
  const PropertyFunctionUnlock* row = workbook_.Get<PropertyFunctionUnlockManager>().Find(function);
  return row ? row->GetHonorLevel() : 0;
}

int Checker::UnlockHonor(int function) const {
  // An unknown function has level 0, so without a level of id 0 its reputation is 0 as well.
  const PropertyHonorLevel* row = workbook_.Get<PropertyHonorLevelManager>().Find(UnlockLevel(function));
  return row ? row->GetHonor() : 0;
}

void Checker::CheckEveryCell() {
  const auto items = Of<PropertyPropertyManager>();
  for (const Workbook::Entry& entry : workbook_.Entries()) {
    const SheetChecks sheet(entry, faults_);
    const std::string_view table = entry.Table->ToString();
    sheet.HasAtLeast(1);
    for (const auto [column, kind] : entry.Table->Columns()) {
      // The token shop is also paid by advert or not at all, which its own rules see to.
      const bool isWayOfPaying = table == PropertyLimitBuyManager::kNames.Asset && column == "CostPropertyID";
      if (kind == ColumnKind::ItemId && !isWayOfPaying) sheet.RefersTo({column}, items);
      // One call of Of that names the column is enough to excuse it, whichever rule made the call.
      if (kind == ColumnKind::Derived || mayBeEmpty_.contains({table, column})) continue;
      for (int position = 0; position < entry.Table->Count(); ++position) {
        const Item& row = entry.Table->ItemAt(position);
        sheet.Require(!row.Cell(sheet.NumberOf(column)).empty(), row, column, "must not be empty");
      }
    }
  }
}

}  // namespace wuguan
