/*
 * Reads the options, opens the platform, builds the game and runs the loop until it ends. A
 * std::exception on the way is printed to stderr and gives exit code 1.
 */
#include <cstdio>
#include <random>

#include "app/Game.h"
#include "app/Options.h"
#include "engine/system/Device.h"
#include "engine/system/Platform.h"
#include "frame/kit/UITextManager.h"
#include "frame/ui/CanvasFit.h"

int main(int argc, char** argv) try {
  using namespace wuguan;
  const Options options(argc, argv, "usage: wuguan [--data DIR] [--settings FILE] [--size WxH]");
  Platform platform(argc, argv, Platform::Mode::Desktop);
  // Built after the platform and so destroyed before it, even when an exception ends the body of
  // main.
  const Game game({.settings = Settings::Load(options.Get("--settings").value_or(ShippedSettings())),
                   .dataFolder = options.Get("--data").value_or(Device::UserDataFolder()),
                   .bundleFolder = ShippedBundles(),
                   .seed = std::random_device()()},
                  options.Size().value_or(Stage::FitDesktop(kDesignSize)), true);
  Stage::Current().Show(FixedText("Game.Title"));
  platform.Run(Loop::Current());
} catch (const std::exception& failure) {
  std::fprintf(stderr, "%s\n", failure.what());
  return 1;
}
