/*
 * Finds an item's row by kind name, through an index that pairs row i with the i-th name of the
 * enum, so sheet order and enum order must agree.
 */
#include "tables/core/PropertyProperty.h"

#include <fmt/core.h>

#include <stdexcept>

#include "tables/AssetFields.h"
#include "tables/SheetError.h"
#include "tables/core/PropertyPropertyType.h"

namespace wuguan {

const PropertyProperty& PropertyPropertyManager::GetPropertyProperty(std::string_view kindName) const {
  // An unknown name gives -1, which At turns into null.
  const PropertyProperty* row = At(cnSearch_.Find(kindName));
  if (!row) throw std::out_of_range(fmt::format("the item table has no kind {}", kindName));
  return *row;
}

void PropertyPropertyManager::Derive() {
  const std::vector<std::string_view>& kinds = NamesOf(PropertyPropertyType{});
  for (int i = 0; i < Count(); ++i) {
    // Must come before kinds[i], which would read past the end.
    if (i == std::ssize(kinds)) throw SheetError(i, "ID", "there are more items than kinds");
    cnSearch_.Add(kinds[i], i);
  }
}

void PropertyPropertyManager::MapFields(AssetFields& fields) { fields.Map("CNSearch", cnSearch_); }

}  // namespace wuguan
