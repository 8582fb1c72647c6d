#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Stage.h"
#include "engine/system/FolderLock.h"
#include "engine/system/Runtime.h"

namespace wuguan {

class LocalGameServer;

// The whole game, from its start scene on. Whoever owns it steps its loop.
class Game {
 public:
  // Raises StartFailure for a bad setting, a missing bundle, unreadable saves or saves that are in use.
  Game(Environment environment, Vec2 windowSize, bool withSound);
  ~Game();

  // Stops the game's own server, as a real one may vanish; the client goes on trying to reach it.
  void StopServer();

 private:
  std::unique_ptr<FolderLock> lock_;
  Runtime runtime_;
  std::unique_ptr<LocalGameServer> server_;
  Stage stage_;
};

}  // namespace wuguan
