/*
 * Finds letters by career and the career row by letter. GroupedTable supplies the first lookup;
 * groupSearch_ supplies the second, filled in Derive() and mapped to the asset next to the base
 * class's fields.
 */
#include "tables/letters/PropertyCareerLetter.h"

#include "tables/AssetFields.h"
#include "tables/SheetError.h"

namespace wuguan {

RowList<PropertyCareerLetter> PropertyCareerLetterManager::GetPropertyCareenLetter(
    std::string_view id) const {
  RowList<Row> letters = Group(id);
  for (const Row* common : Group(Row::kEveryCareer)) letters.push_back(common);
  return letters;
}

const PropertyCareerLetter* PropertyCareerLetterManager::GetCareenLetterGroup(std::string_view id) const {
  // An unknown letter is logged and gives null, which GetAllLetter() relies on to skip it.
  const Row* row = At(groupSearch_.Find(id));
  if (!row) LogMissing(id);
  return row;
}

void PropertyCareerLetterManager::Derive() {
  GroupedTable::Derive();
  for (int i = 0; i < Count(); ++i) {
    // One row for each letter keeps this lookup unambiguous.
    if (!groupSearch_.Add(rows_[i].LetterGroup(), i)) {
      throw SheetError(i, "LetterGroup", "the letter already belongs to another row");
    }
  }
}

void PropertyCareerLetterManager::MapFields(AssetFields& fields) {
  GroupedTable::MapFields(fields);
  fields.Map("GroupSearch", groupSearch_);
}

}  // namespace wuguan
