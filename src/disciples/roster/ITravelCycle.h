// What the travels need to hear of the roster. They connect themselves through Seam.
#pragma once

namespace wuguan {

class Disciple;

class ITravelCycle {
 public:
  virtual ~ITravelCycle() = default;
  // The disciple has entered the hall, at start-up or as a recruit.
  virtual void Resume(Disciple& disciple) = 0;
  // The disciple has left the roster, and its walker goes too.
  virtual void Forget(const Disciple& disciple) = 0;
};

}  // namespace wuguan
