#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <functional>

#include "engine/system/FileReplacer.h"
#include "frame/data/DataManager.h"
#include "frame/kit/DataEncryptManager.h"
#include "persistence/store/KXSaveGame.h"
#include "persistence/store/RecordJson.h"
#include "support/SavedGame.h"
#include "support/TestRun.h"
#include "tables/core/PropertyProperty.h"

namespace wuguan {
namespace {

constexpr int kEntriesInEightKilobytes = 360;
constexpr int kKindsOwned = 200;
// Saves measured against as many bare replaces: enough that the journal is written out several times.
constexpr int kTurns = 1000;

// The yardstick: the least that any safe save of these bytes must do.
bool ReplaceBareOnce(const std::string& temporary, const std::string& target, const std::string& bytes) {
  const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  return write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(file) == 0 &&
         close(file) == 0 && std::rename(temporary.c_str(), target.c_str()) == 0;
}

struct BareFiles {
  std::string temporary = Runtime::Current().DataFolder() / "bare.new";
  std::string target = Runtime::Current().DataFolder() / "bare";
};

void ReplaceBare(benchmark::State& state, const std::string& bytes) {
  const BareFiles files;
  for (auto _ : state) {
    if (!ReplaceBareOnce(files.temporary, files.target, bytes))
      state.SkipWithError("the bare replace failed");
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}

// The CPU time of this thread, in seconds.
double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// A save and a bare replace of the bytes it wrote, turn about, so that both meet the machine as it is at that
// moment: a busy machine moves the CPU time of a synced write, and it moves both alike. Reports the CPU of
// all the saves over that of all the replaces.
void AgainstBareReplace(benchmark::State& state, const std::function<void()>& save,
                        const std::function<std::string()>& savedBytes) {
  const BareFiles files;
  double saving = 0;
  double replacing = 0;
  for (auto _ : state) {
    const double start = ThreadCpuSeconds();
    save();
    const double saved = ThreadCpuSeconds();
    saving += saved - start;
    state.PauseTiming();
    const std::string bytes = savedBytes();
    state.ResumeTiming();
    const double before = ThreadCpuSeconds();
    if (!ReplaceBareOnce(files.temporary, files.target, bytes))
      state.SkipWithError("the bare replace failed");
    replacing += ThreadCpuSeconds() - before;
  }
  state.counters["cpu_x_bare"] = replacing > 0 ? saving / replacing : 0;
}

// A record's file: the byte-order mark and the encoded JSON.
std::string FileOf(const std::string& json) {
  return "\xEF\xBB\xBF" + DataEncryptManager::StringEncoder(json);
}

// Its JSON is 8 KB, and its file twice that.
OthersSave EightKilobyteRecord() {
  OthersSave record;
  record.ZhenYiShops.assign(kEntriesInEightKilobytes, Stored(4001));
  return record;
}

void OwnManyKinds() {
  std::vector<PropertyType> stacks;
  for (int i = 0; i < kKindsOwned; ++i) stacks.emplace_back(PropertyPropertyManager::Load().At(i)->ID(), 1);
  DataManager().AddMine(stacks);
}

void BareReplaceOfRecord(benchmark::State& state) {
  const TestRun run;
  ReplaceBare(state, FileOf(ToJson(EightKilobyteRecord())));
}
BENCHMARK(BareReplaceOfRecord)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Budget: the CPU of one and a half bare replaces of its bytes, which the disk does not move as it moves the
// time, measured turn about with them.
void SaveEightKilobyteRecord(benchmark::State& state) {
  const TestRun run;
  const SaveSystem saves;
  OthersSave record = EightKilobyteRecord();
  AgainstBareReplace(
      state,
      [&] {
        ++record.LinePeople;  // an unchanged record would not be written
        saves.SaveOthers(record);
      },
      [] { return FileOf(*KXSaveGame::PeekJson(OthersSave::kFile)); });
}
BENCHMARK(SaveEightKilobyteRecord)->Iterations(kTurns)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BareReplaceOfItems(benchmark::State& state) {
  const TestRun run;
  OwnManyKinds();
  ReplaceBare(state, FileOf(*KXSaveGame::PeekJson(PropertySave::kFile)));
}
BENCHMARK(BareReplaceOfItems)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Budget: the CPU of one and a half bare replaces of its bytes, as above.
void AddItemWith200Kinds(benchmark::State& state) {
  const TestRun run;
  OwnManyKinds();
  AgainstBareReplace(
      state, [] { DataManager().AddProperty(PropertyPropertyType::TongQian, 1); },
      [] { return FileOf(*KXSaveGame::PeekJson(PropertySave::kFile)); });
}
BENCHMARK(AddItemWith200Kinds)->Iterations(kTurns)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wuguan
