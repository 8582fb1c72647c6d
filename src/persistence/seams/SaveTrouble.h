// Tells the player that progress cannot be written, which the file layer alone cannot do.
#pragma once

#include <system_error>

namespace wuguan {

class ISaveTrouble {
 public:
  virtual ~ISaveTrouble() = default;
  // Records could not be written, for that reason; the files hold what they held before.
  virtual void SaveRefused(std::error_code reason) = 0;
};

// The calls of ISaveTrouble; they do nothing while it is unconnected.
struct SaveTrouble {
  static void SaveRefused(std::error_code reason);
};

}  // namespace wuguan
