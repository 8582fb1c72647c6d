#pragma once

#include <optional>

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
  // Lifts the name above those of the disciples beside it whose ids come first, so that names never pile up.
  void SpaceName() const;

  const Disciple* disciple_ = nullptr;
  std::optional<Vec2> namePlace_;
};

}  // namespace wuguan
