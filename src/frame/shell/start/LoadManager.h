#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace wuguan {

// The start of the game: the player's settings, the connection, the title screen and the first music.
class LoadManager {
 public:
  // `dontDestory` are the nodes of the start scene that live on in the hall.
  static void Start(const std::vector<Node>& dontDestory, const std::string& serverUrl);
  static void OnDownloadPathDone(bool needUnpack);
};

}  // namespace wuguan
