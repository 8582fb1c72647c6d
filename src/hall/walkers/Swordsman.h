#pragma once

#include "hall/walkers/IPeople.h"

namespace wuguan {

// A walker who does nothing but what its graph says.
class Swordsman : public IPeople {
 public:
  using IPeople::IPeople;
};

}  // namespace wuguan
