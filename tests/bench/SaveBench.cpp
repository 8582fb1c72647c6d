#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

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

// The yardstick: the least that any safe save of these bytes must do.
void ReplaceBare(benchmark::State& state, const std::string& bytes) {
  const std::filesystem::path folder = Runtime::Current().DataFolder();
  const std::string temporary = folder / "bare.new";
  const std::string target = folder / "bare";
  for (auto _ : state) {
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (write(file, bytes.data(), bytes.size()) != std::ssize(bytes) || fsync(file) != 0 ||
        close(file) != 0 || std::rename(temporary.c_str(), target.c_str()) != 0) {
      state.SkipWithError("the bare replace failed");
    }
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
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

// Budget: the CPU of one and a half BareReplaceOfRecord, which the disk does not move as it moves the time.
void SaveEightKilobyteRecord(benchmark::State& state) {
  const TestRun run;
  const SaveSystem saves;
  OthersSave record = EightKilobyteRecord();
  for (auto _ : state) {
    ++record.LinePeople;  // an unchanged record would not be written
    saves.SaveOthers(record);
  }
}
BENCHMARK(SaveEightKilobyteRecord)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BareReplaceOfItems(benchmark::State& state) {
  const TestRun run;
  OwnManyKinds();
  ReplaceBare(state, FileOf(*KXSaveGame::PeekJson(PropertySave::kFile)));
}
BENCHMARK(BareReplaceOfItems)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Budget: the CPU of one and a half BareReplaceOfItems.
void AddItemWith200Kinds(benchmark::State& state) {
  const TestRun run;
  OwnManyKinds();
  for (auto _ : state) DataManager().AddProperty(PropertyPropertyType::TongQian, 1);
}
BENCHMARK(AddItemWith200Kinds)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wuguan
