/*
 * Credits idle mining from elapsed time and keeps the dig field, its hint and the casting queue.
 * LoadMine works out which rolls are due, adds their loot and stores the result, and the other
 * methods, SaveMine and the default record aside, load through it before making their own change.
 * The start time and the count of credited rolls form a pair: together they keep a roll from being
 * paid twice.
 */
#include "persistence/records/SaveSystemMine.h"

#include "engine/system/Random.h"
#include "frame/kit/TimerSystem.h"
#include "persistence/records/ListEdits.h"
#include "persistence/records/SaveSystemProperty.h"
#include "persistence/seams/RedPoints.h"
#include "persistence/store/RecordFile.h"
#include "persistence/store/TableJson.h"
#include "tables/RandomSystem.h"
#include "tables/mining/PropertyCaiKuang.h"
#include "tables/mining/PropertyCaiKuangBonus.h"
#include "tables/reputation/PropertyHonorLevel.h"

namespace wuguan {
namespace {

constexpr int kSecondsPerMinute = 60;

// Counts from the start of the haul and subtracts what is already credited: 3000 seconds make 5
// rolls, so with 3 credited 2 are due. The cap limits the whole haul, not one load. The result can
// be negative, for instance when the clock is behind the start time.
int RollsDue(const MineSave& save, const PropertySave& owned) {
  const int reputation = owned.Count(PropertyPropertyType::WuGuanShengWang);
  const double cap =
      PropertyHonorLevelManager::Load().GetHonorLevel(reputation).GetCaiKuangTime() * kSecondsPerMinute;
  const double elapsed = std::clamp(TimerSystem::GetTime() - save.HangUpStartTime, 0.0, cap);
  // The unfinished roll is dropped here but not lost, since each load measures from the same
  // start: 1199 seconds give 1 roll, 1200 give 2.
  return static_cast<int>(elapsed) / MineSave::kSecondsPerRoll - save.HangUpAddTime;
}

void AddToHaul(std::vector<PropertyType>& haul, const PropertyType& loot) {
  const auto stack = std::ranges::find(haul, loot.PropertyID, &PropertyType::PropertyID);
  if (stack == haul.end()) {
    haul.push_back(loot);
  } else {
    AddTo(stack->Num, loot.Num);
  }
}

// The three hints that combine row and column are each as likely as the two plain ones together.
MineGameTipType DrawTip() {
  const auto tip = static_cast<MineGameTipType>(
      Random::Range(static_cast<int>(MineGameTipType::Add), static_cast<int>(MineGameTipType::Y)));
  // The first draw leaves out its upper end, Y, so X stands for both plain hints and is split
  // here. Each combined hint has a chance of one in four, X and Y one in eight each.
  if (tip != MineGameTipType::X) return tip;
  return Random::Range(0, 2) == 1 ? MineGameTipType::X : MineGameTipType::Y;
}

}  // namespace

MineSave SaveSystemMine::LoadMine() const {
  auto save = LoadRecord<MineSave>();
  if (save.Tip < MineGameTipType::Null || save.Tip > MineGameTipType::Y) save.Tip = MineGameTipType::Null;
  // A negative count would be subtracted as extra rolls: -3 would grant three that no time has
  // earned.
  save.HangUpAddTime = std::max(save.HangUpAddTime, 0);

  const PropertySave& owned = SaveSystemProperty().LiveProperty();
  const int rolls = RollsDue(save, owned);
  // Loads that fall between two rolls end here without a write.
  if (rolls < 1) return save;

  const PropertyCaiKuang& level = PropertyCaiKuangManager::Load()
                                      .GetPropertyCaiKuang(owned.Count(PropertyPropertyType::CaiKuangJingYan))
                                      .Level;
  const auto loot = PropertyCaiKuangBonusManager::Load().GetPro(level.BonusGroup());
  for (const auto* row : RandomSystem::GetItemListRepe(loot, rolls * level.GetBonusCount()))
    AddToHaul(save.HangUpMines, row->Stack());
  // Stored in the same write as the loot, so the next load does not credit these rolls again.
  save.HangUpAddTime += rolls;
  SaveMine(save);
  return save;
}

void SaveSystemMine::SaveMine(const MineSave& save) const { SaveRecord(save); }

void SaveSystemMine::ResetHangUpMine() const {
  ChangeRecord(LoadMine(), [](MineSave& save) {
    save.HangUpMines.clear();
    save.HangUpStartTime = TimerSystem::GetTime();
    // Must go back together with the start time. If 5 stayed here, the first five rolls of the new
    // haul would earn nothing.
    save.HangUpAddTime = 0;
  });
  RedPoints::Refresh(RedPointTreeType::CastSwordMountain, RedPointTreeDetailType::HangUpMine);
}

void SaveSystemMine::MineGameGrid(const std::vector<MineGameGridType>& gameGridTypes) const {
  ChangeRecord(LoadMine(), [&](MineSave& save) {
    save.MineGameGridType = gameGridTypes;
    save.Tip = MineGameTipType::Null;
  });
}

void SaveSystemMine::MineGameGrid(int position, const MineGameGridType& cell) const {
  ChangeRecord(LoadMine(), [&](MineSave& save) {
    if (HasIndex(save.MineGameGridType, position)) save.MineGameGridType[position] = cell;
  });
}

MineGameTipType SaveSystemMine::MineGameGetTip() const {
  const MineGameTipType tip = DrawTip();
  ChangeRecord(LoadMine(), [tip](MineSave& save) { save.Tip = tip; });
  return tip;
}

void SaveSystemMine::MineCastEquipment(const std::string& id) const {
  ChangeRecord(LoadMine(), [&](MineSave& save) {
    save.CastList.push_back(id);
    // A start time below the limit means that nothing is being cast, so this piece starts the
    // clock. Pieces that join a running queue leave it alone.
    if (save.CastStartTime < MineSave::kEarliestCastStart) save.CastStartTime = TimerSystem::GetTime();
  });
}

bool SaveSystemMine::MineCastRemoveEquipment(int position, const std::string& id) const {
  MineSave save = LoadMine();
  // HasIndex must come before the lookup. If the queue A, B, C has moved on to B, C, a request for
  // B at position 1 finds C and is refused.
  if (position == 0 || !HasIndex(save.CastList, position) || save.CastList[position] != id) return false;
  save.CastList.erase(save.CastList.begin() + position);
  SaveMine(save);
  return true;
}

}  // namespace wuguan
