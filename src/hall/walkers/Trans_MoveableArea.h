#pragma once

#include "hall/walkers/IMoveableArea.h"

namespace wuguan {

// The main hall's floor, which also hands out the exercise machines. To a guest a machine is the spot at
// which it stands to train: the objects "Exercise1" to "Exercise6".
class Trans_MoveableArea : public IMoveableArea {
 public:
  static constexpr int kMachines = 6;

  using IMoveableArea::IMoveableArea;
  static Trans_MoveableArea& Instance();

  void Init() override;
  // A machine has been built in the slot, which counts from 0. A further level there adds nothing.
  void AddExercise(int slot);
  // Takes the free machine with the lowest number; empty when there is none.
  Node GetAExecrise();
  void PutInAExecrise(const Node& machine);
  bool HasExecrise() const { return !abledExecrises_.empty(); }

  // The digit at the end of the machine's name.
  static int NumberOf(const Node& machine);

 private:
  std::vector<Node> built_;
  std::vector<Node> abledExecrises_;
};

}  // namespace wuguan
