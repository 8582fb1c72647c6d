#pragma once

#include <string_view>

#include "playtest/Playtest.h"

namespace wuguan {

// Runs playtest commands, one a line; docs/playtest.md lists them. Raises, naming the line, when one fails.
void RunScript(Playtest& play, std::string_view script);

// Random touches, mostly on buttons, with waits and, unless they are ruled out, restarts between them. Every
// so often it checks that no count is negative and that the screen can be closed back to the hall.
enum class Restarts { Some, None };
void RunMonkey(Playtest& play, int touches, Restarts restarts = Restarts::Some);

}  // namespace wuguan
