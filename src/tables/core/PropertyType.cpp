/*
 * Both constructors delegate to the one that takes a stored id and a plain number, after decoding
 * the count or looking up the kind's id.
 */
#include "tables/core/PropertyType.h"

#include "frame/kit/DataEncryptManager.h"
#include "tables/ExcelSystem.h"

namespace wuguan {

PropertyType::PropertyType(std::string propertyId, std::string_view encodedNum)
    : PropertyType(std::move(propertyId), DataEncryptManager::StringToIntDecoder(encodedNum)) {}

PropertyType::PropertyType(PropertyPropertyType kind, int num)
    : PropertyType(ExcelSystem::GetPropertyProperty(kind).ID(), num) {}

bool PropertyType::IsEmpty() const { return IsBlank(PropertyID); }

}  // namespace wuguan
