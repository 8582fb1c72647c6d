#pragma once

#include <stdexcept>

namespace wuguan {

// The game cannot start. The message is shown to the player as it stands, and the exit code is not zero.
class StartFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace wuguan
