/*
 * Starts GoogleMock and one headless platform, then runs the registered tests.
 */
#include <gmock/gmock.h>

#include "engine/system/Platform.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const wuguan::Platform platform(argc, argv, wuguan::Platform::Mode::Headless);
  return RUN_ALL_TESTS();
}
