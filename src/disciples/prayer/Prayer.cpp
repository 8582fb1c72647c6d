/*
 * Keeps the prayer slots and turns one jar of wine into new luck for those who stand in them.
 * UnLock writes an opening time to the save, ReadTimes turns the saved times into end times in
 * memory, and Open compares those with the clock whenever a slot is asked about. A slot therefore
 * closes by itself, without a timer.
 */
#include "disciples/prayer/Prayer.h"

#include <ranges>

#include "disciples/roster/Disciple.h"
#include "disciples/roster/DiscipleSystem.h"
#include "frame/data/DataManager.h"
#include "frame/kit/TimerSystem.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/Tools.h"
#include "persistence/SaveSystem.h"
#include "persistence/seams/TaskCounter.h"
#include "tables/ExcelSystem.h"
#include "tables/temple/PropertyWine.h"

namespace wuguan {
namespace {

// An opening at second 1000 with a valid time of 1800 ends at 2800.
double EndOf(const std::string& openedAt) {
  return static_cast<double>(Tools::TimeTransferLong(openedAt) +
                             ExcelSystem::GetConstInt(ConstType::LunvaleNiangValidTime));
}

std::vector<Disciple*> RosterByLuck() {
  std::vector<Disciple*> roster = DiscipleSystem::Instance().GetDisciples();
  // The sort is stable, so disciples of equal luck keep their roster order. It works on a copy and
  // leaves the roster itself alone.
  std::ranges::stable_sort(roster, {}, &Disciple::GetLucky);
  return roster;
}

}  // namespace

const PropertyWine* Prayer::Wine() {
  // Searches from the last row back and takes the first wine owned, so the table must run from the
  // poorest wine to the best.
  for (const PropertyWine& wine : PropertyWineManager::Load().Rows() | std::views::reverse) {
    if (DataManager().PropertyEnough(wine.ID(), 1)) return &wine;
  }
  return nullptr;
}

void Prayer::UnLock() {
  OthersSave save = SaveSystem().LoadOthers();
  // If the second slot is still open, the third gets the new time, even when it is open too; its
  // countdown then starts again.
  const bool secondClosed = TimerSystem::GetTime() > EndOf(save.LunvaleNiang1Time);
  (secondClosed ? save.LunvaleNiang1Time : save.LunvaleNiang2Time) = TimerSystem::GetTimeStr();
  SaveSystem().SaveOthersLunvaleNiang(save.LunvaleNiang1Time, save.LunvaleNiang2Time);
}

void Prayer::ReadTimes() {
  // A slot that has closed must not bring its disciple back when it opens again.
  for (int slot = 0; slot < kSlots; ++slot) {
    // This must run on the old end times. Once the new ones are in, a reopened slot would pass as
    // open and keep its former disciple.
    if (placed_[slot] && !Open(slot)) placed_[slot] = nullptr;
  }
  const OthersSave save = SaveSystem().LoadOthers();
  endTimes_ = {0, EndOf(save.LunvaleNiang1Time), EndOf(save.LunvaleNiang2Time)};
}

LunvaleNiangPositionState Prayer::StateOf(int slot) const {
  if (!Open(slot)) return LunvaleNiangPositionState::AdPlus;
  return At(slot) ? LunvaleNiangPositionState::Exist : LunvaleNiangPositionState::Plus;
}

double Prayer::SecondsLeft(int slot) const { return endTimes_.at(slot) - TimerSystem::GetTime(); }

bool Prayer::Placed(const Disciple* disciple) const {
  // Asks through At, so someone left in a closed slot does not count as placed.
  return std::ranges::any_of(std::views::iota(0, kSlots), [&](int slot) { return At(slot) == disciple; });
}

void Prayer::Place(int slot, Disciple* disciple) {
  // The null test comes first because Placed(nullptr) is true as soon as an open slot is empty,
  // which would block clearing a slot.
  if (Open(slot) && !(disciple && Placed(disciple))) placed_.at(slot) = disciple;
}

std::vector<Disciple*> Prayer::Candidates() const {
  std::vector<Disciple*> roster = RosterByLuck();
  std::erase_if(roster, [this](const Disciple* disciple) { return Placed(disciple); });
  return roster;
}

void Prayer::AutoChoice() {
  const std::vector<Disciple*> roster = RosterByLuck();
  if (roster.empty()) return GameToolsSystem::Tip(ExcelTextType::LackPrayDisciple);
  // Each slot prefers the disciple of its own rank in luck, else the unluckiest one free. With A,
  // B, C by rising luck and B already in slot 0, slot 1 takes A and slot 2 takes C.
  for (int slot = 0; slot < kSlots && slot < std::ssize(roster); ++slot) {
    if (StateOf(slot) != LunvaleNiangPositionState::Plus) continue;
    if (!Placed(roster[slot])) {
      Place(slot, roster[slot]);
    } else if (const auto others = Candidates(); !others.empty()) {
      Place(slot, others.front());
    }
  }
}

std::vector<Prayer::Blessing> Prayer::Pray() {
  std::vector<Disciple*> chosen;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (Disciple* disciple = At(slot)) chosen.push_back(disciple);
  }
  const PropertyWine* wine = Wine();
  if (!wine || chosen.empty()) {
    GameToolsSystem::Tip(wine ? ExcelTextType::LackPrayDisciple : ExcelTextType::LackLunvaleNiang);
    return {};
  }
  // The jar is paid for before any luck changes, so a failed payment leaves luck and slots
  // untouched.
  if (!DataManager().DeductProperty(wine->ID(), 1)) return {};

  std::vector<Blessing> blessings;
  for (Disciple* disciple : chosen) {
    const float before = disciple->GetLucky();
    blessings.push_back({disciple, before, disciple->LuckRefresh(*wine)});
    TaskCounter::Refresh(TaskType::LunvaleNiangPray);
  }
  Clear();
  return blessings;
}

}  // namespace wuguan
