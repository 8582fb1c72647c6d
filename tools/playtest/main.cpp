/*
 * Runs one playtest script, from a file or from standard input, against a headless game. Options
 * are parsed before the platform starts, and a standard exception from any step ends in a message
 * on stderr and exit code 1.
 */
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/Options.h"
#include "engine/system/Platform.h"
#include "engine/system/StartFailure.h"
#include "playtest/Script.h"

int main(int argc, char** argv) try {
  using namespace wuguan;
  constexpr char kUsage[] =
      "usage: playtest [--data DIR] [--settings FILE] [--size WxH] [--seed N] [--now UNIX_SECONDS] SCRIPT|-";
  const Options options(argc, argv, kUsage);
  if (options.Arguments().size() != 1) throw StartFailure(kUsage);
  const std::string& source = options.Arguments().front();
  std::ifstream file(source);
  // For "-" a failed open doesn't matter, as the file is never read.
  if (source != "-" && !file) throw StartFailure("Cannot read the script " + source + ".");
  std::ostringstream script;
  script << (source == "-" ? std::cin.rdbuf() : file.rdbuf());

  // Declared before play, so it is destroyed after it.
  const Platform platform(argc, argv, Platform::Mode::Headless);
  Playtest::Setup setup{.dataFolder = options.Get("--data").value_or(""), .tutorial = true};
  // An option left out keeps Setup's default.
  if (const auto settings = options.Get("--settings")) setup.settings = Settings::Load(*settings);
  if (const auto size = options.Size()) setup.size = *size;
  if (const auto seed = options.Number("--seed")) setup.seed = *seed;
  if (const auto now = options.Number("--now")) setup.now = static_cast<double>(*now);
  Playtest play(setup);
  RunScript(play, script.str());
} catch (const std::exception& failure) {
  std::cerr << failure.what() << '\n';
  return 1;
}
