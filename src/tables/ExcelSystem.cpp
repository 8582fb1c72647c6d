/*
 * Answers lookups by asking a table's manager for a row, or, for owned facilities and disciples,
 * the object behind a Seam. A row that is not found comes back as null, while a constant that
 * cannot be read raises an exception. When no object stands behind a Seam, the answer is the same
 * as for nothing owned or found.
 */
#include "tables/ExcelSystem.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/system/Seam.h"
#include "engine/system/Text.h"
#include "tables/TableSeams.h"
#include "tables/core/PropertyConst.h"
#include "tables/facilities/PropertySheShiCangJingGe.h"
#include "tables/facilities/PropertySheShiSuShe.h"
#include "tables/facilities/PropertySheShiWuGuan.h"
#include "tables/facilities/PropertySheShiZuShiCi.h"

namespace wuguan {
namespace {

// The row is found by the name of the key and its text is parsed as Number. There is no default: a
// missing row and a text that does not parse raise the same exception.
template <class Number>
Number Constant(ConstType key) {
  const PropertyConst* row = PropertyConstManager::Load().Find(NameOf(key));
  const auto value = row ? ParseNumber<Number>(row->ConstValue()) : std::nullopt;
  if (!value) throw std::runtime_error(fmt::format("the constant {} is missing or malformed", NameOf(key)));
  return *value;
}

}  // namespace

int ExcelSystem::GetConstInt(ConstType key) { return Constant<int>(key); }

float ExcelSystem::GetConstFloat(ConstType key) { return Constant<float>(key); }

const PropertyProperty& ExcelSystem::GetPropertyProperty(PropertyPropertyType kind) {
  return PropertyPropertyManager::Load().GetPropertyProperty(NameOf(kind));
}

const PropertyProperty* ExcelSystem::GetPropertyProperty(std::string_view id) {
  return PropertyPropertyManager::Load().Find(id);
}

// The id itself tells the area, so just one table is searched. An id of another area gives null.
const PropertySheShi* ExcelSystem::GetSheShiInformation(std::string_view id) {
  switch (PropertySheShi::AreaOf(id)) {
    case PropertySheShi::kWuGuan: return PropertySheShiWuGuanManager::Load().Find(id);
    case PropertySheShi::kCangJingGe: return PropertySheShiCangJingGeManager::Load().Find(id);
    case PropertySheShi::kSuShe: return PropertySheShiSuSheManager::Load().Find(id);
    case PropertySheShi::kZuShiCi: return PropertySheShiZuShiCiManager::Load().Find(id);
    default: return nullptr;
  }
}

const PropertySheShi* ExcelSystem::GetValidSheshi(int area, int position) {
  const IOwnedFacilities* owned = Seam<IOwnedFacilities>::Get();
  if (!owned) return nullptr;
  for (const PropertySheShi* facility : owned->TopFacilities()) {
    // No levels are compared here: TopFacilities decides which level stands for a slot, and the
    // first match is taken.
    if (facility->GetIndex() == area && facility->GetPosition() == position) return facility;
  }
  return nullptr;
}

std::vector<const PropertySheShi*> ExcelSystem::GetValidSheshis(int area, std::span<const int> positions) {
  // Starts with a null for each position, so the result lines up with the request. If only
  // position 5 is owned, {2, 5} gives null and then the facility.
  std::vector<const PropertySheShi*> valid(positions.size(), nullptr);
  const IOwnedFacilities* owned = Seam<IOwnedFacilities>::Get();
  if (!owned) return valid;
  const auto facilities = owned->TopFacilities();
  for (std::size_t slot = 0; slot < positions.size(); ++slot) {
    for (const PropertySheShi* facility : facilities) {
      if (facility->GetIndex() == area && facility->GetPosition() == positions[slot]) {
        valid[slot] = facility;
        break;
      }
    }
  }
  return valid;
}

Disciple* ExcelSystem::GetDisciple(std::string_view id) {
  IDiscipleLookup* roster = Seam<IDiscipleLookup>::Get();
  return roster ? roster->FindDisciple(id) : nullptr;
}

}  // namespace wuguan
