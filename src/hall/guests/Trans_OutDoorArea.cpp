/*
 * Keeps the queue at the gate as two counts, guests out of sight and guests brought onto the
 * street, and saves their sum. Arrivals raise the first count; SaveAndRefresh moves them to the
 * second while there is a place, making a guest for each. A guest who leaves the line frees a
 * place, so the next one is made at once.
 */
#include "hall/guests/Trans_OutDoorArea.h"

#include <algorithm>

#include "engine/scene/DepthSort.h"
#include "frame/ui/GameToolsSystem.h"
#include "hall/guests/PeopleSystem.h"
#include "hall/walkers/MainHall.h"
#include "persistence/SaveSystem.h"

namespace wuguan {

Trans_OutDoorArea& Trans_OutDoorArea::Instance() { return MainHall().OutDoorArea.Bind<Trans_OutDoorArea>(); }

bool Trans_OutDoorArea::LineOverLoad() const {
  if (Full()) GameToolsSystem::Tip(ExcelTextType::OverLoadPeople);
  return Full();
}

void Trans_OutDoorArea::AddPeople(int count) {
  if (count <= 0) return;
  // With 58 queued and 5 arriving, room is 2: two join, three are turned away and the tip shows.
  const int room = kMostQueued - Length();
  if (count > room) GameToolsSystem::Tip(ExcelTextType::OverLoadPeople);
  outLineNum_ += std::min(count, room);
  SaveAndRefresh();
}

bool Trans_OutDoorArea::InLine(const NormalGuest& guest) const {
  return std::ranges::find(lineList_, &guest) != lineList_.end();
}

const NormalGuest* Trans_OutDoorArea::AddLineList(const NormalGuest& guest) {
  if (!InLine(guest)) lineList_.push_back(&guest);
  const auto place = std::ranges::find(lineList_, &guest);
  return place == lineList_.begin() ? nullptr : *std::prev(place);
}

void Trans_OutDoorArea::RemoveLineList(const NormalGuest& guest) {
  // Only a guest who stood in the line may free a place; a second call for the same guest changes
  // nothing.
  if (std::erase(lineList_, &guest) == 0) return;
  --lineNum_;
  SaveAndRefresh();
}

void Trans_OutDoorArea::PutInTrans(const Node& walker) const {
  if (!walker.IsChildOf(Self())) walker.SetParentKeepingWorldPosition(Self());
}

void Trans_OutDoorArea::Update() { SortByDepth(Self()); }

void Trans_OutDoorArea::SaveAndRefresh() {
  for (; outLineNum_ > 0 && lineNum_ < kMostShown; --outLineNum_, ++lineNum_) PeopleSystem::MakeNormalGuest();
  SaveSystem().SaveOthersLinePeople(Length());
}

}  // namespace wuguan
