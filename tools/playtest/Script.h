#pragma once

#include <string_view>

#include "playtest/Playtest.h"

namespace wuguan {

// Runs playtest commands, one a line; docs/playtest.md lists them. Raises, naming the line, when one fails.
void RunScript(Playtest& play, std::string_view script);

// Random touches, mostly on buttons, with waits and restarts between them.
void RunMonkey(Playtest& play, int touches);

}  // namespace wuguan
