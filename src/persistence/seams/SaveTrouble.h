// Tells the player that progress cannot be written, which the file layer alone cannot do.
#pragma once

namespace wuguan {

class ISaveTrouble {
 public:
  virtual ~ISaveTrouble() = default;
  // A record could not be written; the file holds what it held before.
  virtual void SaveRefused() = 0;
};

// The calls of ISaveTrouble; they do nothing while it is unconnected.
struct SaveTrouble {
  static void SaveRefused();
};

}  // namespace wuguan
