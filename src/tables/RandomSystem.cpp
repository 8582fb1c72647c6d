/*
 * Makes the random choices behind the templates of RandomSystem and the game's own draws. The
 * drawing helpers work on weights and return positions, which the templates turn into entries, so
 * they need no knowledge of the entry type. Stored weights are decoded first, and every weighted
 * draw ends in Pick. The methods for single features fetch their rows and weights from the tables
 * and pass them to these general draws.
 */
#include "tables/RandomSystem.h"

#include <algorithm>
#include <numeric>

#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/system/Seam.h"
#include "frame/kit/DataEncryptManager.h"
#include "tables/ExcelSystem.h"
#include "tables/TableSeams.h"
#include "tables/disciples/PropertyDiZiKongfuPinZhi.h"
#include "tables/facilities/PropertySheShi.h"
#include "tables/insight/PropertyZhenYiDrawTen.h"
#include "tables/temple/PropertyFieldBonus.h"
#include "tables/temple/PropertyLucky.h"
#include "tables/temple/PropertyWine.h"
#include "tables/temple/PropertyWineLcuky.h"

namespace wuguan {
namespace {

constexpr int kWholePercent = 100;
constexpr int kRecentManuals = 3;

int Sum(const std::vector<int>& weights) { return std::accumulate(weights.begin(), weights.end(), 0); }

// With weights {30, 70} and total 100 there are 101 rolls: 0 to 30 take position 0 and 31 to 100
// take position 1. With total 120, rolls from 101 on reach no entry and give nothing.
std::optional<int> Pick(const std::vector<int>& weights, int total) {
  const int roll = Random::Range(0, total + 1);
  int sum = 0;
  for (int position = 0; position < std::ssize(weights); ++position) {
    sum += weights[position];
    if (sum >= roll) return position;
  }
  return std::nullopt;
}

}  // namespace

RandomSystem::Weights RandomSystem::Decode(const StoredWeights& weights) {
  Weights decoded;
  for (const std::string& weight : weights) decoded.push_back(DataEncryptManager::StringToIntDecoder(weight));
  return decoded;
}

int RandomSystem::Total(const StoredWeights& weights) { return Sum(Decode(weights)); }

// A pick that finds nothing is left out, so the result may be shorter than `time`.
std::vector<int> RandomSystem::Draw(const Weights& weights, int total, int time) {
  std::vector<int> drawn;
  for (int draw = 0; draw < time; ++draw) {
    if (const auto position = Pick(weights, total)) drawn.push_back(*position);
  }
  return drawn;
}

std::vector<int> RandomSystem::DrawDistinct(Weights weights, int total, int time) {
  // Asking for too many is only logged; the loop then ends when no entries are left.
  if (std::ssize(weights) < time) Log::Error("超出生成数量显示，建议改成重复生成");
  // Holds the original position of each remaining entry and is erased in step with `weights`.
  // After position 0 of two entries is drawn, place 0 means position 1.
  std::vector<int> left(weights.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<int> drawn;
  for (int draw = 0; draw < time && !left.empty(); ++draw) {
    const auto place = Pick(weights, total);
    // A pick that finds nothing still uses up one of the draws.
    if (!place) continue;
    drawn.push_back(left[*place]);
    // Lowering the total by the drawn weight keeps the rolls in line with the weights that remain.
    total -= weights[*place];
    left.erase(left.begin() + *place);
    weights.erase(weights.begin() + *place);
  }
  return drawn;
}

std::vector<int> RandomSystem::DrawEach(const Weights& percents) {
  std::vector<int> passed;
  for (int position = 0; position < std::ssize(percents); ++position) {
    // Each entry has its own roll, so none, some or all may pass. A percent of 100 always passes,
    // and 0 still passes on a roll of 0.
    if (percents[position] >= Random::Range(0, kWholePercent + 1)) passed.push_back(position);
  }
  return passed;
}

// Works from the last entry back, giving each its weight out of what remains of the old sum. For
// {50, 30, 20}, turn 1 and level 2, the last gets 40, the middle 60 and the first 0. The sum stays
// the same for levels from 1 up, so the old total still fits.
RandomSystem::Weights RandomSystem::TurnWeights(Weights weights, std::size_t turn, int level) {
  int budget = Sum(weights);
  for (std::size_t position = weights.size(); position-- > 0;) {
    weights[position] = std::min(position >= turn ? weights[position] * level : weights[position], budget);
    budget -= weights[position];
  }
  return weights;
}

bool RandomSystem::RandomRange(float percent) { return Random::Range(0.f, float{kWholePercent}) <= percent; }

std::vector<int> RandomSystem::DistinctPositions(int count, int time) {
  std::vector<int> drawn;
  // Repeated positions are rolled again. The limit of `count` is what lets the loop end when more
  // are asked for than exist.
  while (std::ssize(drawn) < std::min(time, count)) {
    const int position = Random::Range(0, count);
    if (std::ranges::find(drawn, position) == drawn.end()) drawn.push_back(position);
  }
  return drawn;
}

std::optional<std::string> RandomSystem::GetPropertyKongfu() {
  const IOwnedManuals* store = Seam<IOwnedManuals>::Get();
  const std::vector<std::string> owned = store ? store->OwnedManuals() : std::vector<std::string>();
  if (owned.empty()) return std::nullopt;
  const int count = static_cast<int>(owned.size());
  // The window is the end of the list: with five manuals it covers positions 2 to 4, with two it
  // covers both.
  return owned[Random::Range(std::max(count - kRecentManuals, 0), count)];
}

const PropertyDiZiKongfuPinZhi* RandomSystem::GetPropertyDiZiKongfuPinZhi(int level) {
  const auto& aptitudes = PropertyDiZiKongfuPinZhiManager::Load();
  const auto [rows, weights] = aptitudes.GetPro();
  // GetItemTurn compares row pointers, so the turn row must come from the same table as the list.
  // If it is not found, the weights stay unshifted.
  const auto* turn = aptitudes.Find(ExcelSystem::GetConstInt(ConstType::DisciplePinZhiTurnID));
  return GetItemTurn(rows, weights, turn, level);
}

std::string RandomSystem::GetPropertyZhenYiGood() {
  const auto& pool = PropertyZhenYiDrawTenManager::Load();
  const PropertyZhenYiDrawTen* row = pool.At(TenDrawPosition(pool.Count()));
  return row ? row->ZhenYiD() : std::string();
}

// Range leaves out its upper bound, so 10 rows give 0 to 8. One row or none gives 0, which is why
// the caller checks that a row came back.
int RandomSystem::TenDrawPosition(int rows) { return Random::Range(0, std::max(rows - 1, 1)); }

std::string RandomSystem::GetDailyLucky() {
  std::vector<std::string> values;
  StoredWeights weights;
  for (const PropertyLucky& grade : PropertyLuckyManager::Load().Rows()) {
    values.push_back(grade.Lucky());
    weights.push_back(grade.DayPercent());
  }
  return GetItem(values, weights).value_or("");
}

// Goes in two steps: the wine's id selects a group of weighted outcomes, and the drawn outcome
// names the grade that holds the value.
std::string RandomSystem::GetPrayLucky(const PropertyWine& wine) {
  const PropertyWineLcuky* outcome = GetItem(PropertyWineLuckyManager::Load().GetPro(wine.ID()));
  const PropertyLucky* grade = outcome ? PropertyLuckyManager::Load().Find(outcome->LuckyID()) : nullptr;
  return grade ? grade->Lucky() : std::string();
}

// Draws with repeats, so one bonus row can appear several times in a harvest.
RowList<PropertyFieldBonus> RandomSystem::GetProduct(const PropertySheShi& facility) {
  return GetItemListRepe(PropertyFieldBonusManager::Load().GetPro(facility.BonusGroup()),
                         facility.GetBonusCount());
}

}  // namespace wuguan
