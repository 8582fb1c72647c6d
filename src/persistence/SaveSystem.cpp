#include "persistence/SaveSystem.h"

#include "persistence/store/KXSaveGame.h"

namespace wuguan {

SaveSystem::SaveSystem() { KXSaveGame::Open(); }

}  // namespace wuguan
