#include <benchmark/benchmark.h>

#include "engine/system/Platform.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const wuguan::Platform platform(argc, argv, wuguan::Platform::Mode::Headless);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
