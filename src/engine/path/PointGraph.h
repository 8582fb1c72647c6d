#pragma once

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

  template <class Filter>
  Spot Nearest(Vec2 position, Filter accepts) const;

  std::vector<Point> points_;
  int revision_ = 0;
};

}  // namespace wuguan
