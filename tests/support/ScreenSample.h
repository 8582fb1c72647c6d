#pragma once

#include <functional>
#include <map>
#include <string>

#include "playtest/Playtest.h"

namespace wuguan {

// For screens that need more than empty data, how the test of every screen opens them: by screen name, a
// function that prepares a game in the hall and opens the screen with something worth looking at.
std::map<std::string, std::function<void(Playtest&)>>& ScreenSamples();

}  // namespace wuguan

#define SCREEN_SAMPLE(Screen)                                                                             \
  void Sample##Screen(Playtest& play);                                                                    \
  [[maybe_unused]] const bool kSampled##Screen = ScreenSamples().emplace(#Screen, Sample##Screen).second; \
  void Sample##Screen([[maybe_unused]] Playtest& play)
