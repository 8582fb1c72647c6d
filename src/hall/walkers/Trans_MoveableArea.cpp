/*
 * Keeps the free exercise machines sorted by number, so that taking one from the front gives the
 * lowest and returning one puts it back in its place.
 */
#include "hall/walkers/Trans_MoveableArea.h"

#include <algorithm>

#include "hall/walkers/MainHall.h"

namespace wuguan {

Trans_MoveableArea& Trans_MoveableArea::Instance() {
  return MainHall().MoveableArea.Bind<Trans_MoveableArea>();
}

void Trans_MoveableArea::Init() {
  built_.clear();
  abledExecrises_.clear();
}

void Trans_MoveableArea::AddExercise(int slot) {
  const Node machine = Find("Exercise" + std::to_string(slot + 1));
  // built_ also remembers machines that are in use, so a further level cannot offer one a second
  // time.
  if (!machine || std::ranges::count(built_, machine) > 0) return;
  built_.push_back(machine);
  PutInAExecrise(machine);
}

Node Trans_MoveableArea::GetAExecrise() {
  if (!HasExecrise()) return {};
  const Node machine = abledExecrises_.front();
  abledExecrises_.erase(abledExecrises_.begin());
  return machine;
}

void Trans_MoveableArea::PutInAExecrise(const Node& machine) {
  abledExecrises_.push_back(machine);
  std::ranges::sort(abledExecrises_, {}, NumberOf);
}

int Trans_MoveableArea::NumberOf(const Node& machine) {
  // Only the last character counts: "Exercise3" gives '3' - '0' = 3.
  const std::string name = machine.Name();
  return name.empty() ? 0 : name.back() - '0';
}

}  // namespace wuguan
