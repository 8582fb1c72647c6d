/*
 * Puts its own sink into the log, which keeps every line and a second copy of each fault. The
 * destructor hands the former sink back before it reports the faults left over, while the lists
 * still exist.
 */
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace wuguan {

LogCapture::LogCapture()
    : previous_(Log::SetSink([this](const Log::Line& line) {
        lines_.push_back(line.text);
        if (line.level == Log::Level::Fault) faults_.push_back(line.text);
      })) {}

LogCapture::~LogCapture() {
  Log::SetSink(std::move(previous_));
  for (const std::string& fault : faults_) ADD_FAILURE() << fault;
}

int LogCapture::Count(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(
      lines_, [text](const std::string& line) { return line.find(text) != line.npos; }));
}

std::vector<std::string> LogCapture::TakeFaults() { return std::exchange(faults_, {}); }

}  // namespace wuguan
