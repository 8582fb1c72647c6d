// The readers of outside bytes, each behind one entry that takes any bytes at all. The fuzzers call them, and
// the replay test feeds them every kept input under the sanitizers. An entry fails only by crashing or by
// undefined behaviour; what a reader refuses is no failure.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace wuguan {

struct FuzzEntry {
  std::string_view Name;
  void (*Run)(std::string_view bytes);
};

const std::vector<FuzzEntry>& FuzzEntries();

// The kept inputs of one entry: its seeds, and every input that ever found a fault.
std::filesystem::path FuzzInputs(std::string_view entry);

}  // namespace wuguan
