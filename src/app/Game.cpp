/*
 * Brings up the whole game in an order that the steps depend on, and takes it down again. The
 * folder lock comes first, then the runtime, then the server address, and only then is the start
 * scene loaded and handed to LoadManager. Members are destroyed in reverse, so the lock on the
 * saves is released last.
 */
#include "app/Game.h"

#include "engine/audio/Mixer.h"
#include "engine/system/StartFailure.h"
#include "frame/shell/GameManager.h"
#include "frame/shell/start/LoadManager.h"
#include "frame/ui/UIRoot.h"
#include "persistence/store/KXSaveGame.h"
#include "standin/AdvertCard.h"
#include "standin/AnalyticsLog.h"
#include "standin/LocalGameServer.h"

namespace wuguan {
namespace {

std::unique_ptr<FolderLock> LockDataFolder(const std::filesystem::path& folder) {
  auto lock = std::make_unique<FolderLock>(folder);
  if (lock->Result() == FolderLock::Outcome::Held) return lock;
  throw StartFailure(lock->Result() == FolderLock::Outcome::HeldElsewhere
                         ? fmt::format("The game is already running with the saves in {}.", folder.string())
                         : fmt::format("Cannot write to the data folder {}.", folder.string()));
}

}  // namespace

// The lock reads environment.dataFolder before the environment is moved into runtime_. The
// declaration order of the members ensures this.
Game::Game(Environment environment, Vec2 windowSize, bool withSound)
    : lock_(LockDataFolder(environment.dataFolder)), runtime_(std::move(environment)), stage_(windowSize) {
  std::string serverUrl = runtime_.Config().Get("server_url");
  // Without a configured address the game plays against its own server, and uses that one's
  // address.
  if (serverUrl.empty()) {
    server_ = std::make_unique<LocalGameServer>();
    serverUrl = server_->Url();
  }
  Runtime::State<AdvertCard>();
  Runtime::State<AnalyticsLog>();
  if (withSound) Mixer::Current().OpenDevice();

  // The root comes first, because it scales the world to the window.
  UIRoot::Instance();
  const Node scene = stage_.Instantiate("LoadScene", stage_.Root());
  stage_.ActivateScene(scene);
  Runtime::Make<GameManager>(scene);
  try {
    // The day's reset writes before anything is shown, all of it or nothing.
    KXSaveGame::Together([&] { LoadManager::Start({scene.Find("Canvas"), scene.Find("Pool")}, serverUrl); });
  } catch (const std::system_error& failure) {
    throw StartFailure(fmt::format(
        "Cannot write to the data folder {} ({}). Free some space and start again: no save in it is damaged.",
        runtime_.DataFolder().string(), failure.what()));
  }
}

// Runs while the stage, the server and the runtime still exist, since members go after this body.
Game::~Game() { GameManager::OnDestroy(); }

void Game::StopServer() { server_.reset(); }

}  // namespace wuguan
