// A save that has been played for a week and more, for the benchmarks that need a late game.
#pragma once

#include <filesystem>

#include "engine/system/TemporaryFolder.h"
#include "playtest/Playtest.h"

namespace wuguan {

class LateSave {
 public:
  // The steward's days on seed 1. By then every function is open and the tenth stage has begun.
  static constexpr int kDays = 10;

  // Made by the steward beside the benchmarks the first time, and found there afterwards.
  static const LateSave& Get();

  // A setup that plays a fresh copy of the save, in `scratch`, the morning after its last day.
  Playtest::Setup Copy(const TemporaryFolder& scratch) const;

 private:
  LateSave(std::filesystem::path folder, double morning) : folder_(std::move(folder)), morning_(morning) {}

  std::filesystem::path folder_;
  double morning_;
};

// The resident memory of this process, in megabytes.
double ResidentMegabytes();
// Of that, the pages mapped from files, such as the bundles. How many of a file's pages come in with each
// one read depends on how the system holds the file, which differs from one build folder to another.
double ResidentFileMegabytes();
// What the program's allocations hold, without what the allocator keeps free.
double HeapInUseMegabytes();

}  // namespace wuguan
