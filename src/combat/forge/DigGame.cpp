/*
 * Plays a treasure hunt on a 4 by 4 field kept in the save. Field returns the saved cells or lays
 * out new ones; Dig spends one of the ranger's uses and pays a cell; the hint tells something
 * about the treasure's column and row. Reaching the treasure does not replace the field here: that
 * takes a call to MakeNewGrid.
 */
#include "combat/forge/DigGame.h"

#include "engine/system/Random.h"
#include "frame/data/DataManager.h"
#include "hall/rangers/IRanger.h"
#include "hall/rangers/RangerSystem.h"
#include "persistence/SaveSystem.h"
#include "persistence/seams/TaskCounter.h"
#include "tables/RandomSystem.h"
#include "tables/mining/PropertyMiBaoBonus.h"
#include "tables/mining/PropertyXunBaoBonus.h"

namespace wuguan {
namespace {

constexpr int kCells = DigGame::kSide * DigGame::kSide;

}  // namespace

std::vector<MineGameGridType> DigGame::Field() {
  const std::vector<MineGameGridType> field = SaveSystem().LoadMine().MineGameGridType;
  // A field without its treasure could never be left.
  const bool playable = field.size() == kCells && std::ranges::any_of(field, &MineGameGridType::IsTreasure);
  return playable ? field : MakeNewGrid();
}

std::vector<MineGameGridType> DigGame::MakeNewGrid() {
  std::vector<MineGameGridType> field;
  for (const auto* find :
       RandomSystem::GetItemListRepe(PropertyXunBaoBonusManager::Load().GetPro(), kCells)) {
    field.push_back({.MineID = find->PropertyID(), .Count = find->GetCount()});
  }
  if (const auto* treasure = RandomSystem::GetItem(PropertyMiBaoBonusManager::Load().GetPro())) {
    // The treasure overwrites one of the cells drawn above, so the field keeps its size.
    field.at(Random::Range(0, kCells)) = {
        .MineID = treasure->PropertyID(), .Count = treasure->GetCount(), .IsTreasure = true};
  }
  SaveSystem().MineGameGrid(field);
  return field;
}

int DigGame::DigsLeft() {
  const IRanger* digger = RangerSystem::Instance().GetWorking(RangerId::HuZhenHai);
  // No working digger means no digs.
  return digger ? digger->Data().StartType2RemindTime : 0;
}

std::optional<MineGameGridType> DigGame::Dig(int position) {
  MineGameGridType cell = Field().at(position);
  // Got is tested first, so a cell already dug costs no use.
  if (cell.Got || !RangerSystem::Instance().Spend(RangerId::HuZhenHai)) return std::nullopt;
  cell.Got = true;
  // The cell keeps IsTreasure after digging, so Field still accepts the layout.
  SaveSystem().MineGameGrid(position, cell);
  DataManager().AddProperty(cell.MineID, cell.Count);
  TaskCounter::Refresh(TaskType::MineGame);
  return cell;
}

DigGame::Hint DigGame::CurrentHint() {
  const std::vector<MineGameGridType> field = Field();
  const auto position =
      static_cast<int>(std::ranges::find_if(field, &MineGameGridType::IsTreasure) - field.begin());
  // Position 6 lies in column 6 % 4 + 1 = 3 and row 6 / 4 + 1 = 2, so Add gives 5, DiffAbs 1 and
  // Mul 6.
  const int x = position % kSide + 1;
  const int y = position / kSide + 1;
  switch (const MineGameTipType kind = SaveSystem().LoadMine().Tip) {
    case MineGameTipType::Add: return {kind, x + y};
    case MineGameTipType::DiffAbs: return {kind, std::abs(x - y)};
    case MineGameTipType::Mul: return {kind, x * y};
    case MineGameTipType::X: return {kind, x};
    case MineGameTipType::Y: return {kind, y};
    default: return {};
  }
}

void DigGame::RevealHint() {
  if (CurrentHint().kind == MineGameTipType::Null) SaveSystem().MineGameGetTip();
}

}  // namespace wuguan
