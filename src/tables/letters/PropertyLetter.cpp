/*
 * Works out every way through each letter and serves the letters as a book of endings. Derive()
 * walks the answers with CollectPaths(), which asks GetChildLetter() for the next pages, and keeps
 * the paths of first pages only. MapFields() carries them through the asset as nested JSON, and
 * GetAllLetter() filters and orders them by their career rows.
 */
#include "tables/letters/PropertyLetter.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/system/JsonBounds.h"
#include "tables/AssetFields.h"
#include "tables/SheetError.h"
#include "tables/letters/PropertyCareerLetter.h"

namespace wuguan {
namespace {

bool HasWords(std::string_view text) {
  constexpr std::string_view kWideSpace = "\u3000";
  while (true) {
    // For blank or empty text the search gives npos, which min() cuts to the text's size, as
    // remove_prefix() must not go beyond the end.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    if (!text.starts_with(kWideSpace)) return !text.empty();
    text.remove_prefix(kWideSpace.size());
  }
}

// In the asset a letter's paths are the JSON text of a list of JSON texts, one for each path.
std::string WritePaths(const std::vector<std::vector<int>>& paths) {
  nlohmann::json texts = nlohmann::json::array();
  for (const std::vector<int>& path : paths) texts.push_back(nlohmann::json(path).dump());
  return texts.dump();
}

std::vector<std::vector<int>> ReadPaths(const std::string& text) {
  std::vector<std::vector<int>> paths;
  kAssetBounds.Require(text, "书信表");
  for (const nlohmann::json& path : nlohmann::json::parse(text)) {
    // Paths 1-2 and 1-3 are stored as ["[1,2]","[1,3]"], hence the second parse. An element that
    // is not a string throws.
    const auto& inner = path.get_ref<const std::string&>();
    kAssetBounds.Require(inner, "书信表");
    paths.push_back(nlohmann::json::parse(inner).get<std::vector<int>>());
  }
  return paths;
}

}  // namespace

bool PropertyLetter::HasChoiceA() const { return HasWords(ChoiceA()); }
bool PropertyLetter::HasChoiceB() const { return HasWords(ChoiceB()); }

const PropertyLetter* PropertyLetterManager::GetLetter(std::string_view id) const {
  const std::vector<int>& pages = Require(groupSearch_, id);
  return pages.empty() ? nullptr : At(pages.front());
}

std::vector<LetterPaths> PropertyLetterManager::GetAllLetter() const {
  return GetAllLetter(PropertyCareerLetterManager::Load());
}

std::vector<LetterPaths> PropertyLetterManager::GetAllLetter(
    const PropertyCareerLetterManager& careers) const {
  std::vector<LetterPaths> book;
  for (const LetterPaths& letter : letters_) {
    const PropertyCareerLetter* career = careers.GetCareenLetterGroup(letter.Group);
    if (career && career->GetOpen() != 0) book.push_back(letter);
  }
  // The loop above kept only letters with a career row, so this lookup can be dereferenced.
  std::ranges::stable_sort(book, {}, [&](const LetterPaths& letter) {
    return careers.GetCareenLetterGroup(letter.Group)->GetID();
  });
  return book;
}

void PropertyLetterManager::Derive() {
  for (int i = 0; i < Count(); ++i) {
    const Row& page = rows_[i];
    groupSearch_.Add(page.Group(), i);
    // Walking from every page also finds the faults of pages that no letter reaches.
    std::vector<std::vector<int>> paths;
    CollectPaths(i, {}, paths);
    if (page.GetSequenceTag() != 1) continue;
    if (std::ranges::find(letters_, page.Group(), &LetterPaths::Group) != letters_.end()) {
      throw SheetError(i, "SequenceTag", "the letter has two first pages");
    }
    // A first page without answers would give one path holding just itself; such a letter is kept
    // with no paths.
    if (GetChildLetter(i).empty()) paths.clear();
    letters_.push_back({page.Group(), std::move(paths)});
  }
}

void PropertyLetterManager::MapFields(AssetFields& fields) {
  TextPairs texts;
  for (const LetterPaths& letter : letters_) texts.emplace_back(letter.Group, WritePaths(letter.Paths));
  fields.Map("TypeSearch", texts);
  // The list is rebuilt from the texts after Map(), so that a change Map() makes to them takes
  // effect. Without the clear each letter would be there twice.
  letters_.clear();
  for (const auto& [group, text] : texts) letters_.push_back({group, ReadPaths(text)});
  fields.Map("GroupSearch", groupSearch_);
}

std::vector<int> PropertyLetterManager::GetChildLetter(int position) const {
  std::vector<int> children;
  const auto follow = [&](const std::string& nextId, const char* column) {
    children.push_back(GetNum(nextId));
    if (children.back() < 0) throw SheetError(position, column, "the answer leads to no page");
  };
  const Row& page = rows_[position];
  if (page.HasChoiceA()) follow(page.ChoiceANextID(), "ChoiceANextID");
  if (page.HasChoiceB()) follow(page.ChoiceBNextID(), "ChoiceBNextID");
  return children;
}

// Each call has its own copy of the trail, so branches do not see each other's pages: page 1 with
// the endings 2 and 3 as answers gives {1,2}, then {1,3}. Two branches may therefore meet on one
// page without counting as a cycle.
void PropertyLetterManager::CollectPaths(int position, std::vector<int> trail,
                                         std::vector<std::vector<int>>& paths) const {
  const int id = rows_[position].GetID();
  if (std::ranges::find(trail, id) != trail.end()) {
    throw SheetError(position, "ID", "the answers lead in a cycle back to this page");
  }
  trail.push_back(id);
  const std::vector<int> children = GetChildLetter(position);
  for (const int child : children) CollectPaths(child, trail, paths);
  if (children.empty()) paths.push_back(std::move(trail));
}

}  // namespace wuguan
