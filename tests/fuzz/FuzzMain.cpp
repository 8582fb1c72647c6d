// One fuzzer: the entry named by WUGUAN_FUZZ_ENTRY, in a run of the game without bundles.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/system/Log.h"
#include "engine/system/Runtime.h"
#include "engine/system/TemporaryFolder.h"
#include "support/FuzzEntries.h"
#include "support/SourceFolder.h"

namespace {

const wuguan::FuzzEntry* entry = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  using namespace wuguan;
  // What the readers refuse is logged; a fuzzer that printed it all would do little else.
  Log::SetSink([](const Log::Line&) {});
  static TemporaryFolder data;
  static std::optional<Runtime> runtime;
  runtime.emplace(Environment{.settings = Settings::Load(SourceFolder() / "config/settings.ini"),
                              .dataFolder = data.Path(),
                              .clock = DeviceClock::Simulated(1'799'056'800)});
  for (const FuzzEntry& candidate : FuzzEntries()) {
    if (candidate.Name == WUGUAN_FUZZ_ENTRY) entry = &candidate;
  }
  return entry ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  entry->Run(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
