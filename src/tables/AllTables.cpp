/*
 * Turns one list of table managers into slot numbers, makers and Load functions, and reads a table
 * from its asset when it is first asked for. Loaded tables are kept in the Runtime's state, with
 * one set for Simplified Chinese and one for every other language, so a change of language leaves
 * the first set in place.
 */
#include "tables/AllTables.h"

#include <array>
#include <stdexcept>

#include "engine/system/Runtime.h"

namespace wuguan {
namespace {

#define SLOT(Manager) k##Manager,
// The enum and kMakers come from the same list, so a slot is also the index of its maker. Three
// managers would give slots 0 to 2 and a kTableCount of 3.
enum TableSlot { WUGUAN_ALL_TABLES(SLOT) kTableCount };

template <class Manager>
std::unique_ptr<IProperty> Make() {
  return std::unique_ptr<IProperty>(new Manager);
}

#define MAKER(Manager) &Make<Manager>,
constexpr std::array kMakers = {WUGUAN_ALL_TABLES(MAKER)};

struct LoadedTables {
  using Slots = std::array<std::unique_ptr<const IProperty>, kTableCount>;
  Slots simplified;
  Slots traditional;
};

const IProperty& LoadTable(int slot) {
  const Language language = DisplayLanguage();
  LoadedTables& loaded = Runtime::State<LoadedTables>();
  auto& kept = (language == Language::SimplifiedChinese ? loaded.simplified : loaded.traditional)[slot];
  if (!kept) {
    std::unique_ptr<IProperty> table = kMakers[slot]();
    const auto asset = Runtime::Current().Assets().Read(table->AssetPath(language));
    if (!asset) throw std::runtime_error("missing asset " + table->AssetPath(language));
    table->ReadAsset(*asset);
    // Kept only once it has been read, so a missing asset or a failed read leaves the slot empty
    // and the next call tries again.
    kept = std::move(table);
  }
  return *kept;
}

}  // namespace

// The cast holds because a manager's slot is filled by the maker of that same manager.
#define DEFINE_TABLE(Manager)                                                                   \
  const Manager& Manager::Load() { return static_cast<const Manager&>(LoadTable(k##Manager)); } \
  const TableNames& Manager::Names() const { return kNames; }
WUGUAN_ALL_TABLES(DEFINE_TABLE)

std::vector<std::unique_ptr<IProperty>> MakeAllTables() {
  // These are new, unread tables that the caller owns, apart from the kept ones.
  std::vector<std::unique_ptr<IProperty>> tables;
  for (const auto make : kMakers) tables.push_back(make());
  return tables;
}

std::vector<const IProperty*> LoadAllTables() {
  std::vector<const IProperty*> tables;
  for (int slot = 0; slot < kTableCount; ++slot) tables.push_back(&LoadTable(slot));
  return tables;
}

}  // namespace wuguan
