/*
 * Keeps one formation as an array of disciple ids, with an empty id for an empty place. The
 * constructor loads it from the save, the queries look the ids up in the live roster, and Add,
 * Remove and Swap write the whole formation back after a change. An object does not follow later
 * changes to the save, so it must be built again to see them.
 */
#include "combat/formation/Formation.h"

#include <algorithm>

#include "frame/data/GameQueries.h"
#include "persistence/SaveSystem.h"
#include "persistence/seams/LiveRoster.h"

namespace wuguan {

Formation::Formation(int number)
    : number_(number >= 1 && number <= kFormations ? number : 1),
      openPlaces_(std::min(GameQueries::GetEmbattlePositionNum(), kPlaces)) {
  DiscipleSave save = SaveSystem().LoadDisciple();
  const std::vector<std::string>& saved = *save.Embattles(number_);
  for (int place = 0; IsOpen(place) && place < std::ssize(saved); ++place) {
    // An id that finds no disciple stays empty here, and the next Save writes it out as empty.
    if (LiveRoster::FindDiscipleData(saved[place])) ids_[place] = saved[place];
  }
}

Formation Formation::InUse() { return Formation(SaveSystem().LoadDisciple().EmbattleIndex); }

const DiscipleData* Formation::At(int place) const {
  return IsOpen(place) ? LiveRoster::FindDiscipleData(ids_[place]) : nullptr;
}

bool Formation::Holds(const std::string& id) const { return std::ranges::find(ids_, id) != ids_.end(); }

std::optional<int> Formation::FreePlace() const {
  for (int place = 0; IsOpen(place); ++place) {
    if (ids_[place].empty()) return place;
  }
  return std::nullopt;
}

Fighters Formation::Members() const {
  Fighters members;
  for (int place = 0; IsOpen(place); ++place) {
    // Gaps are skipped, so an index into the result is not a place.
    if (const DiscipleData* disciple = At(place)) members.emplace_back(*disciple);
  }
  return members;
}

std::vector<DiscipleData> Formation::Candidates(int element) const {
  std::vector<DiscipleData> disciples = LiveRoster::GetAllDiscipleDatas();
  std::erase_if(disciples, [element](const DiscipleData& disciple) {
    return element != 0 && DataEncryptManager::StringToIntDecoder(disciple.XingID) != element;
  });
  // Each key is made once, since a power is decoded from many stored numbers, and the records move once.
  std::vector<std::pair<std::pair<bool, int>, std::size_t>> order;
  for (std::size_t i = 0; i < disciples.size(); ++i)
    order.push_back({{Holds(disciples[i].ID), disciples[i].GetPower()}, i});
  // Keys compare membership first, then power, from high to low: a member of power 10 comes before
  // an outsider of power 900. Equal keys keep the roster's order.
  std::ranges::stable_sort(order, std::greater(), [](const auto& keyed) { return keyed.first; });
  std::vector<DiscipleData> sorted;
  sorted.reserve(disciples.size());
  for (const auto& [key, i] : order) sorted.push_back(std::move(disciples[i]));
  return sorted;
}

void Formation::Use() const { SaveSystem().SaveDiscipleEmbattleIndex(number_); }

bool Formation::Add(const std::string& id) {
  const std::optional<int> place = FreePlace();
  if (!place || Holds(id)) return false;
  ids_[*place] = id;
  Save();
  return true;
}

bool Formation::Remove(int place) {
  if (!At(place)) return false;
  ids_[place].clear();
  Save();
  return true;
}

bool Formation::Swap(int from, int to) {
  // The target may be empty, and the swap is then a move; the source may not.
  if (from == to || !At(from) || !IsOpen(to)) return false;
  std::swap(ids_[from], ids_[to]);
  Save();
  return true;
}

// Empty places are written too, since the position in the list is the place.
void Formation::Save() const { SaveSystem().SaveDiscipleEmbattle(number_, {ids_.begin(), ids_.end()}); }

}  // namespace wuguan
