#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/system/Log.h"

namespace wuguan {

// Collects the log while it lives. A fault that the test has not taken fails the test.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  // Whether a line of any level contains the text.
  bool Has(std::string_view text) const { return Count(text) > 0; }
  // How many lines contain it.
  int Count(std::string_view text) const;
  std::vector<std::string> TakeFaults();

 private:
  std::vector<std::string> lines_;
  std::vector<std::string> faults_;
  Log::Sink previous_;
};

}  // namespace wuguan
