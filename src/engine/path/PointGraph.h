#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/scene/Geometry.h"

namespace wuguan {

// Points joined by straight ways, and the search for the shortest walk along them.
class PointGraph {
 public:
  // Returns the point's number. Points count from 0.
  int Add(Vec2 position);
  void Link(int a, int b);
  void Clear();

  int Count() const { return static_cast<int>(points_.size()); }
  Vec2 Position(int point) const { return points_.at(point).position; }
  // Changes whenever the graph is cleared, so that walkers know when their routes are stale.
  int Revision() const { return revision_; }

  // The corners of the shortest walk from the way nearest `from` to the spot nearest `to` that can be
  // reached from there. Empty when there are no ways.
  std::vector<Vec2> Search(Vec2 from, Vec2 to) const;

 private:
  struct Way {
    int to;
    float length;
  };
  struct Point {
    Vec2 position;
    std::vector<Way> ways;
    // The points that can be reached from one another share this number.
    int part;
  };
  // A spot on the way between two points.
  struct Spot {
    int a = -1;
    int b = -1;
    Vec2 position;
  };

  // The two ends of a search, bit for bit: walkers set out again and again from the same stops to the same
  // few places, and a search depends on nothing else while the graph stays as it is.
  using Trip = std::array<std::uint32_t, 4>;
  struct TripHash {
    std::size_t operator()(const Trip& trip) const;
  };

  // A way as Nearest weighs it, once, from its lower point.
  struct Segment {
    int a;
    int b;
    Vec2 from;
    Vec2 to;
    Vec2 way;
    float lengthSquared;
    int part;
  };
  // A destination, bit for bit, and the part that the walk to it stays in.
  struct Goal {
    std::uint32_t x;
    std::uint32_t y;
    int part;
    friend bool operator==(const Goal&, const Goal&) = default;
  };
  struct GoalHash {
    std::size_t operator()(const Goal& goal) const;
  };

  template <class Filter>
  Spot Nearest(Vec2 position, Filter accepts) const;
  std::vector<Vec2> Walk(Vec2 from, Vec2 to) const;
  void Changed() {
    walks_.clear();
    goals_.clear();
    segments_.clear();
  }

  std::vector<Point> points_;
  int revision_ = 0;
  mutable std::unordered_map<Trip, std::vector<Vec2>, TripHash> walks_;
  mutable std::unordered_map<Goal, Spot, GoalHash> goals_;
  // In the order of their lower points, and of the ways of each; made again when the graph changes.
  mutable std::vector<Segment> segments_;
  // Kept between searches so that a search need not allocate.
  mutable std::vector<float> cost_;
  mutable std::vector<int> cameFrom_;
  mutable std::vector<std::pair<float, int>> open_;
};

}  // namespace wuguan
