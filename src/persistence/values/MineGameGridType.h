// One cell of the dig game, and the kinds of hint to where its treasure lies.
#pragma once

#include <string>

#include "persistence/store/SavedField.h"

namespace wuguan {

enum class MineGameTipType { Null, Add, DiffAbs, Mul, X, Y };

struct MineGameGridType {
  WUGUAN_FIELD(std::string, MineID);  // the hidden item's stored id
  WUGUAN_FIELD(int, Count);
  WUGUAN_FIELD(bool, Got);  // already dug
  WUGUAN_FIELD(bool, IsTreasure);

  bool operator==(const MineGameGridType&) const = default;
};

}  // namespace wuguan
