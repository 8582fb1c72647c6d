// Tells the function unlocks that the reputation has grown.
#pragma once

namespace wuguan {

class IUnlocks {
 public:
  virtual ~IUnlocks() = default;
  // Runs the unlocks of every level above the old reputation's, up to and including the new one's.
  virtual void ReputationRaised(int oldReputation, int newReputation) = 0;
};

// The calls of IUnlocks; they do nothing while it is unconnected.
struct Unlocks {
  static void ReputationRaised(int oldReputation, int newReputation);
};

}  // namespace wuguan
