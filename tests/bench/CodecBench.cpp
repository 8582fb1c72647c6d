/*
 * Times a bare DES block decryption and the decoding of an encoded integer, so that the second can
 * be judged as a multiple of the first.
 */
#include <benchmark/benchmark.h>

#include "engine/system/Des.h"
#include "frame/kit/DataEncryptManager.h"
#include "support/TestRun.h"

namespace wuguan {
namespace {

void BareDesBlock(benchmark::State& state) {
  const Des des("songfeng");
  char block[Des::kBlockSize] = {};
  for (auto _ : state) des.Decrypt(block);
}
BENCHMARK(BareDesBlock);

// Budget: three times BareDesBlock.
void DecodeInt(benchmark::State& state) {
  const TestRun run;
  // Encoded once, before the loop, so that only decoding is timed.
  const Encoded encoded = DataEncryptManager::StringEncoder(1234567);
  for (auto _ : state) benchmark::DoNotOptimize(DataEncryptManager::StringToIntDecoder(encoded));
}
BENCHMARK(DecodeInt);

}  // namespace
}  // namespace wuguan
