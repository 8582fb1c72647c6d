// Holds the red dots of a running game to their word: a lit dot has something behind it that the player can
// do now, and a dark one has not.
#pragma once

#include <string>
#include <vector>

namespace wuguan {

struct DotOffence {
  std::string path;  // such as "[3,1,2,1,1,1]"
  std::string id;    // the disciple or ranger whose own dot it is; empty for a shared one
  // Lit with nothing to do; otherwise dark, though its condition holds.
  bool lit = false;

  std::string Describe() const;
};

// Walks every dot of the tree, the copies of each disciple and ranger included. A lit dot offends when the
// rule of its action would refuse now; a dark one when its condition holds. A dot whose evaluation is still
// queued is passed over, so let the game run a step or two after a change before asking.
std::vector<DotOffence> AuditDots();

}  // namespace wuguan
