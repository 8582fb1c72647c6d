#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

#include "support/FuzzEntries.h"
#include "support/TestRun.h"

namespace wuguan {
namespace {

namespace fs = std::filesystem;

class FuzzReplayTest : public testing::TestWithParam<FuzzEntry> {};

// Every kept input of the entry goes through it again: under the sanitizers, a fault that was once mended
// and comes back stops the run.
TEST_P(FuzzReplayTest, EveryKeptInputIsReadWithoutFault) {
  TestRun run;
  const fs::path folder = FuzzInputs(GetParam().Name);
  ASSERT_TRUE(fs::is_directory(folder)) << folder << " holds no seeds";
  int inputs = 0;
  for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
    SCOPED_TRACE(file.path().filename().string());
    std::ifstream stream(file.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    GetParam().Run(bytes);
    ++inputs;
  }
  EXPECT_GT(inputs, 0);
}

INSTANTIATE_TEST_SUITE_P(Kept, FuzzReplayTest, testing::ValuesIn(FuzzEntries()),
                         [](const auto& entry) { return std::string(entry.param.Name); });

}  // namespace
}  // namespace wuguan
