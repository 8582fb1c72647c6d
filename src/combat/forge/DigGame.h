#pragma once

#include <optional>
#include <vector>

#include "persistence/values/MineGameGridType.h"

namespace wuguan {

// The rules of the dig game: a saved field of sixteen cells, of which one hides the way to the next field.
class DigGame {
 public:
  static constexpr int kSide = 4;

  struct Hint {
    MineGameTipType kind = MineGameTipType::Null;
    int value = 0;
  };

  // Row by row. The first call lays one out.
  static std::vector<MineGameGridType> Field();
  static std::vector<MineGameGridType> MakeNewGrid();

  static int DigsLeft();
  // Spends one of the digger's uses and pays the cell. Nothing for a dug cell, or when he cannot dig.
  static std::optional<MineGameGridType> Dig(int position);

  static Hint CurrentHint();
  // Draws the field's one hint, unless it has one.
  static void RevealHint();
};

}  // namespace wuguan
