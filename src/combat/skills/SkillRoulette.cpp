/*
 * Holds the rules of the skill roulette for one slot of a disciple. Draw stores a set of cells,
 * Spin takes the price and stores where the marker stops, and Confirm turns that stop into a
 * learnt skill. All of it is written to the disciple, so each step can be made through a new
 * roulette object.
 */
#include "combat/skills/SkillRoulette.h"

#include "disciples/roster/Disciple.h"
#include "engine/system/Random.h"
#include "frame/data/DataManager.h"
#include "frame/ui/GameToolsSystem.h"
#include "tables/ExcelSystem.h"
#include "tables/RandomSystem.h"
#include "tables/core/ConstType.h"
#include "tables/skills/PropertyJingJieSkill.h"

namespace wuguan {

int SkillRoulette::Price() { return ExcelSystem::GetConstInt(ConstType::SkillGetWuXueDian); }

std::vector<int> SkillRoulette::Walk(int from, int to) {
  // The walk always goes forward and takes at least one step. From 2 to 4 it gives 3, 4; from 4 to
  // 2 it runs past the last cell to 0, 1, 2; from a cell to itself it makes a full round.
  const int last = to > from ? to : to + kCells;
  std::vector<int> cells;
  for (int step = from + 1; step <= last; ++step) cells.push_back(step % kCells);
  return cells;
}

const std::vector<std::string>& SkillRoulette::Cells() const {
  return disciple_.GetData().SkillRandoms.at(slot_).SkillRandoms;
}

std::optional<int> SkillRoulette::Position() const {
  return disciple_.GetData().SkillRandoms.at(slot_).GetPosition();
}

void SkillRoulette::Draw() const {
  const auto& table = PropertyJingJieSkillManager::Load();
  const auto pool = slot_ == 0 ? table.JingJie1() : slot_ == 1 ? table.JingJie3() : table.JingJie5();
  std::vector<std::string> cells;
  for (const auto* row : RandomSystem::GetItemList(Weighted(pool), kCells)) cells.push_back(row->SkillID());
  // The new cells are stored without a stop, since an old one would point at a skill that was not
  // spun for.
  disciple_.AddSkillRandom(slot_, cells, {});
}

std::optional<int> SkillRoulette::Spin() const {
  // A copy, because Cells refers into the data that AddSkillRandom writes to below.
  const std::vector<std::string> cells = Cells();
  if (cells.empty()) return std::nullopt;
  if (!DataManager().DeductProperty(PropertyPropertyType::WuXueDian, Price())) {
    GameToolsSystem::Tip(PropertyPropertyType::WuXueDian);
    return std::nullopt;
  }
  const int stop = Random::Range(0, std::min(static_cast<int>(cells.size()), kCells));
  disciple_.AddSkillRandom(slot_, cells, std::to_string(stop));
  return stop;
}

bool SkillRoulette::Confirm() const {
  const std::optional<int> position = Position();
  if (position) disciple_.AddSkill(slot_, std::string(Cells()[*position]));
  return position.has_value();
}

}  // namespace wuguan
