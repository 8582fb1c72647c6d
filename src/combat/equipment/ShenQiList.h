#pragma once

#include "frame/kit/MoveScrollRect.h"

namespace wuguan {

// The scroll list meant for divine weapons, which no disciple can wear.
class ShenQiList : public MoveScrollRect {
 public:
  using MoveScrollRect::MoveScrollRect;
};

}  // namespace wuguan
