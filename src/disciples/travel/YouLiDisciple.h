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
  // In the library, the stops that no other traveller stands on or walks to.
  std::vector<Vec2> OwnStops(PathArea area) const override;

 private:
  void Update() override;
  // Lifts the name above those of the disciples beside it whose ids come first, so that names never pile up.
  void SpaceName() const;
  // The library's stops that are clear of every other traveller and of where each is going.
  std::vector<Vec2> FreeStops() const;
  // The library's stop farthest from every other traveller, for one who comes home to a full library.
  Vec2 RoomiestStop() const;
  // Where the other travellers in the library stand and where they walk to, in the graph's positions.
  std::vector<Vec2> OthersPlaces() const;

  const Disciple* disciple_ = nullptr;
  std::optional<Vec2> namePlace_;
};

}  // namespace wuguan
