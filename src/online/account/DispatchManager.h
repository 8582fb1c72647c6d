// Hands each reply of the account server to the dispatcher of its protocol family.
#pragma once

#include "online/account/SocketModel.h"

namespace wuguan {

class DispatchManager {
 public:
  static void Init();
  static void Dispatch(const SocketModel& model);
};

}  // namespace wuguan
