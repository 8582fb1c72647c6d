/*
 * Carries out the rules of the reading queue: what a card gives, which slots are open, and how
 * entries are added, cancelled, hurried and collected. The entries live in the disciple's record,
 * while the number of open slots is in a save shared by all disciples. Cancel, Hurry and Collect
 * first go through PositionOf, which confirms that the entry is still there in the right state.
 * Advance then closes the gap in time that a cancelled or hurried reading leaves.
 */
#include "combat/insight/ZhenyiQueue.h"

#include "disciples/roster/Disciple.h"
#include "engine/system/Text.h"
#include "frame/data/DataManager.h"
#include "frame/ui/GameToolsSystem.h"
#include "persistence/SaveSystem.h"
#include "persistence/seams/RedPoints.h"
#include "tables/insight/PropertyZhenyiReadPosition.h"

namespace wuguan {

using enum PropertyZhenYi::ZhenYiEffect;

ZhenyiQueue::Effect ZhenyiQueue::Effect::Of(const PropertyZhenYi& card) {
  const auto effects = card.GetEffect();
  // A card without effects gives kind Null and value 0. Otherwise just the first effect counts,
  // and a value that is not a number becomes 0.
  if (effects.empty()) return {};
  return {effects.front().ZhenYiEffect, ParseNumber<int>(effects.front().Value).value_or(0)};
}

int ZhenyiQueue::OpenSlots() { return SaveSystem().LoadOthers().ZhenYiPosition; }

std::optional<int> ZhenyiQueue::UnlockCost() {
  // With 4 slots open this looks up row 5; no such row means that there is nothing more to sell.
  const auto* row = PropertyZhenyiReadPositionManager::Load().Find(OpenSlots() + 1);
  return row ? std::optional(row->GetUnlockCost()) : std::nullopt;
}

bool ZhenyiQueue::Unlock() {
  const std::optional<int> cost = UnlockCost();
  if (!cost) return false;
  // Payment comes before the count is raised, so a refused payment opens no slot.
  if (!DataManager().DeductProperty(PropertyPropertyType::YuanBao, *cost)) {
    GameToolsSystem::Tip(PropertyPropertyType::YuanBao);
    return false;
  }
  const SaveSystem saves;
  OthersSave others = saves.LoadOthers();
  ++others.ZhenYiPosition;
  saves.SaveOthers(others);
  RedPoints::RefreshDiscipleZhenYi();
  return true;
}

// With 3 entries and 5 open slots, slots 0 to 2 give their entry's state, 3 and 4 give Add, and 5
// onwards give Lock.
ZhenyiLearnType ZhenyiQueue::StateOf(int slot) const {
  const auto& entries = disciple_.GetData().ZhenyiLearns;
  if (slot < std::ssize(entries)) return entries.at(slot).GetZhenyiLearnType();
  return slot < OpenSlots() ? ZhenyiLearnType::Add : ZhenyiLearnType::Lock;
}

int ZhenyiQueue::Stat(PropertyZhenYi::ZhenYiEffect kind) const {
  const DiscipleData& record = disciple_.GetData();
  return kind == Wai ? record.GetWai() : kind == Nei ? record.GetNei() : record.GetQing();
}

float ZhenyiQueue::Growth(PropertyZhenYi::ZhenYiEffect kind) const {
  return kind == Wai   ? disciple_.GetWaiGrowth()
         : kind == Nei ? disciple_.GetNeiGrowth()
                       : disciple_.GetQingGrowth();
}

bool ZhenyiQueue::Add(const std::string& cardId) const {
  // Checked before the card is spent. Finished entries hold their slot until they are collected.
  if (std::ssize(disciple_.GetData().ZhenyiLearns) >= OpenSlots()) return false;
  if (!DataManager().DeductProperty(cardId, 1)) return false;
  disciple_.AddZhenyiLearn(cardId);
  return true;
}

void ZhenyiQueue::Cancel(const ZhenyiLearn& entry) const {
  const std::optional<int> position = PositionOf(entry, ZhenyiLearnType::WaitToLearn);
  if (!position) return;
  // A copy, in case `entry` refers into the list that is about to change.
  const ZhenyiLearn removed = entry;
  disciple_.RemoveZhenyiLearn(removed);
  // After the removal the next entry sits at this position. If a 300-second card is cancelled, the
  // ones behind it all start 300 seconds sooner.
  Advance(*position, removed.GetCostTime());
  DataManager().AddProperty(removed.ZhenyiID, 1);
}

void ZhenyiQueue::Hurry(const ZhenyiLearn& entry) const {
  if (const auto position = PositionOf(entry, ZhenyiLearnType::Learning)) {
    // Starts at the reading itself, so with 120 seconds left it ends now and those behind it move
    // up by 120 as well.
    Advance(*position, entry.GetRemainedTime());
  }
}

void ZhenyiQueue::Collect(const ZhenyiLearn& entry) const {
  const PropertyZhenYi* card = PropertyZhenYiManager::Load().Find(entry.ZhenyiID);
  if (!card || !PositionOf(entry, ZhenyiLearnType::Finish)) return;
  const Effect effect = Effect::Of(*card);
  // Gain drops the fraction: a value of 7 with growth 1.5 gives 10. The entry is removed before
  // the points are added, so a second call finds nothing to collect.
  const int gain = effect.Gain(entry.GetGrowth());
  disciple_.RemoveZhenyiLearn(entry);
  disciple_.AddPower(effect.Kind, gain);
}

void ZhenyiQueue::Advance(int first, double seconds) const {
  // Works on a copy and stores the list back whole. When `first` is past the last entry, no time
  // is changed.
  std::vector<ZhenyiLearn> queue = disciple_.GetData().ZhenyiLearns;
  for (int i = first; i < std::ssize(queue); ++i) queue[i].DeductTime(seconds);
  disciple_.SetZhenyiLearns(std::move(queue));
}

std::optional<int> ZhenyiQueue::PositionOf(const ZhenyiLearn& entry, ZhenyiLearnType state) const {
  const auto& entries = disciple_.GetData().ZhenyiLearns;
  const auto found = std::ranges::find(entries, entry);
  // The state is asked of the stored entry at this moment, so a reading that has finished in the
  // meantime no longer passes as Learning.
  if (found == entries.end() || found->GetZhenyiLearnType() != state) return std::nullopt;
  return static_cast<int>(found - entries.begin());
}

}  // namespace wuguan
