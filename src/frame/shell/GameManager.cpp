/*
 * Starts the game in stages. The constructor brings up what must run from the beginning, and
 * GetProcessLoad then hands out five loading steps, which create the services, place the hall,
 * prepare the guests, open the hall and start play. Later steps rely on earlier ones, so the marks
 * must be taken in rising order, each once. The connection to the server is made separately, by
 * Connect, and may be absent at any stage.
 */
#include "frame/shell/GameManager.h"

#include "disciples/roster/DiscipleSystem.h"
#include "disciples/travel/TravelSystem.h"
#include "engine/system/Runtime.h"
#include "frame/kit/ActionSystem.h"
#include "frame/kit/AudioManager.h"
#include "frame/kit/EventCenter.h"
#include "frame/kit/TimerSystem.h"
#include "frame/shell/BrisvaneMartialClubGameManager.h"
#include "frame/shell/start/LoadPanel.h"
#include "frame/shell/unlocks/UnlockSystem.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/widgets/MyButton.h"
#include "hall/facilities/Btn_Building.h"
#include "hall/facilities/Ept_Building.h"
#include "hall/guests/PeopleSystem.h"
#include "hall/rangers/RangerSystem.h"
#include "hall/rangers/RangerWalker.h"
#include "hall/scene/CanvasAdapt.h"
#include "hall/visitors/WuGuanEventSystem.h"
#include "online/adverts/ADSystem.h"
#include "online/analytics/AnalysisSystem.h"
#include "online/connection/SocketSystem.h"
#include "persistence/DailyRefreshSystem.h"
#include "progress/guide/GuideSystem.h"
#include "progress/reddots/Ept_ToDoList.h"
#include "progress/reddots/RedPointTreeSystem.h"
#include "progress/tasks/TaskSystem.h"
#include "tables/disciples/PropertyDiziDialog.h"

namespace wuguan {
namespace {

// Enough for the build menu to open without a pause.
constexpr int kPooledSlotRows = 12;
constexpr int kPooledLevelButtons = 30;

}  // namespace

GameManager::GameManager(const Node& scene) : pool_(scene.Find("Pool")), canvas_(scene.Find("Canvas")) {
  TimerSystem::InitTimerSys();
  ActionSystem::Instance();
  Runtime::State<DailyRefreshSystem>();
  MyButton::SoundAllClicks(scope_.Life());
  AnalysisSystem::InitializeServices();
  // The callback holds `this`, so it is registered under the life of scope_.
  Loop::Current().OnPause(scope_.Life(), [this](bool paused) { OnPause(paused); });
}

GameManager& GameManager::Instance() {
  // Find does not create the manager, which needs a scene node for its constructor; asking too
  // early raises instead.
  GameManager* hub = Runtime::Find<GameManager>();
  if (!hub) throw std::logic_error("the start scene has not been opened");
  return *hub;
}

void GameManager::Connect(const std::string& serverUrl) { Runtime::Make<SocketSystem>(serverUrl); }

SocketSystem* GameManager::GetSocketSystem() const { return Runtime::Find<SocketSystem>(); }

// Returns the step without running it. A mark between the steps, such as 50, gives an empty
// function, which the caller must test for before calling. The steps hold `this`, so they must not
// outlive the manager.
std::function<void()> GameManager::GetProcessLoad(int mark) {
  switch (mark) {
    case 20: return [this] { StartServices(); };
    case 40: return [this] { PlaceHall(); };
    case 60: return [this] { PrepareGuests(); };
    case 80: return [this] { OpenHall(); };
    case 100: return [this] { StartPlay(); };
    default: return {};
  }
}

void GameManager::OnDestroy() { FactoryManager::Recycle2Cache(); }

void GameManager::ReadNewExcelHotfix() {
  for (const auto& row : PropertyDiziDialogManager::Load().Rows()) Log::Info("{}", row.GetID());
}

void GameManager::StartServices() {
  // The factory gets its pool node before the two PreLoad calls make items.
  FactoryManager::Init(pool_);
  FactoryManager::PreLoad<Ept_Building>(kPooledSlotRows);
  FactoryManager::PreLoad<Btn_Building>(kPooledLevelButtons);
  EventCenter::Init();
  RedPointTreeSystem::Instance();
  Runtime::State<ToDoSource>();
  TaskSystem::Instance();
  ADSystem::Instance();
  RangerSystem::Instance();
  TravelSystem::Instance();
  WuGuanEventSystem::Instance();
}

void GameManager::PlaceHall() { FactoryManager::GetTemplateScriptSync<MainPanel>(canvas_).Init(); }

void GameManager::PrepareGuests() { PeopleSystem::Instance().Init(); }

void GameManager::OpenHall() {
  // Dereferenced without a test: the hall exists only once PlaceHall has run.
  const MainPanel& hall = *MainPanel::Current();
  CanvasAdapt::Adapt(hall);
  // PlaceHall put the hall into this same canvas, so TopUI is moved to the end of the children
  // again.
  canvas_.Find("TopUI").SetAsLastSibling();
  DiscipleSystem::Instance().EnterHall();
  BrisvaneMartialClubGameManager::Init(hall);
  GuideSystem::Instance();
  UnlockSystem::Instance();
  AnalysisSystem::Instance();
}

void GameManager::StartPlay() {
  // These systems were created or initialised in earlier steps, but are enabled only now that the
  // hall and its buildings stand.
  TravelSystem::Instance().Enable();
  PeopleSystem::Instance().Enable();
  WuGuanEventSystem::Instance().Enable();
  RangerWalker::EnterHall();
  AudioManager::Instance().Init();
  if (auto* loading = PanelDock::GetPanel<LoadPanel>()) loading->Close();
  // Set after everything above, so the flag does not show a hall that is still starting.
  hallReady_ = true;
  Log::Info("进入武馆");
}

void GameManager::OnPause(bool paused) const {
  SocketSystem* connection = GetSocketSystem();
  // Acts only on the return from a pause. The connection is null until Connect has run, and a
  // closed one is left alone.
  if (paused || !connection || !connection->Manager().IsOpen()) return;
  connection->GetTime();
  Log::Info("重新连接中");
}

}  // namespace wuguan
