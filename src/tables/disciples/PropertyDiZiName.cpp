/*
 * Derive sorts the table's words into three lists by type, the getters draw from those lists, and
 * MapFields ties each list to its asset field name.
 */
#include "tables/disciples/PropertyDiZiName.h"

#include "tables/AssetFields.h"
#include "tables/RandomSystem.h"

namespace wuguan {
namespace {

std::string AnyOf(const std::vector<std::string>& words) {
  const std::vector<int> drawn = RandomSystem::DistinctPositions(static_cast<int>(words.size()), 1);
  // Calling front() on an empty vector is undefined, so a draw without a position ends here.
  return drawn.empty() ? std::string() : words[drawn.front()];
}

}  // namespace

std::string PropertyDiZiNameManager::GetXing() const { return AnyOf(xing_); }
std::string PropertyDiZiNameManager::GetManName() const { return AnyOf(manName_); }
std::string PropertyDiZiNameManager::GetWomamName() const { return AnyOf(womamName_); }

void PropertyDiZiNameManager::Derive() {
  // Words are appended without a check for duplicates, so a repeated word takes several places in
  // the draw.
  for (const Row& row : rows_) {
    switch (row.GetType()) {
      case Row::kXing: xing_.push_back(row.Word()); break;
      case Row::kManName: manName_.push_back(row.Word()); break;
      case Row::kWomamName: womamName_.push_back(row.Word()); break;
      default: break;
    }
  }
}

void PropertyDiZiNameManager::MapFields(AssetFields& fields) {
  fields.Map("Xing", xing_);
  fields.Map("ManName", manName_);
  fields.Map("WomamName", womamName_);
}

}  // namespace wuguan
