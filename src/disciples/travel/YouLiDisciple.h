#pragma once

#include "hall/walkers/IPeople.h"

namespace wuguan {

class Disciple;

// A disciple who is home, strolling in the library. A tap opens what the travel brought.
class YouLiDisciple : public IPeople {
 public:
  static constexpr int kSmokeSize = 100;

  explicit YouLiDisciple(Node node) : IPeople(std::move(node), "YouLiDisciple") {}

  using IPeople::ExInit;
  void ExInit(const Disciple& disciple);
  bool HasYouLiTask() const;

 private:
  void Update() override;

  const Disciple* disciple_ = nullptr;
};

}  // namespace wuguan
