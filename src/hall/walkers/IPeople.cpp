/*
 * Ties a walker's path agent, destination and behaviour graph together over its life in the pool.
 * Awake loads the graph once, Init resets speed and scale and switches the tree on at each
 * enabling, and Recycle hands the walker back.
 */
#include "hall/walkers/IPeople.h"

#include "engine/scene/Stage.h"
#include "engine/system/Loop.h"
#include "frame/kit/ActionSystem.h"
#include "frame/kit/FactoryManager.h"
#include "hall/walkers/IMoveableArea.h"
#include "hall/walkers/MainHall.h"
#include "hall/walkers/PathfindingSystem.h"
#include "hall/walkers/WalkerTasks.h"
#include "tables/ExcelSystem.h"

namespace wuguan {
namespace {

constexpr Vec2 kDesignScreen{750, 1334};

}  // namespace

IPeople::IPeople(Node node, std::string graph)
    : Component(std::move(node)),
      PathAgent(Self().Bind<Agent>(PathfindingSystem::Instance().Graph(), MainHall().Self())),
      graph_(std::move(graph)) {}

void IPeople::Awake() {
  Behaviour.Load(FactoryManager::GetResource(graph_).value(),
                 [this](const TaskSettings& settings) { return MakeTask(settings); });
  Behaviour.OnEnded(scope_.Life(), [this] {
    // The restart is queued instead of made inside the tree's own callback. By the time it runs
    // the walker may be inactive or its tree running again, hence the second look.
    ActionSystem::Instance().EnqueueAllActionPerFrame(WhileAlive([this] {
      if (Self().Active() && !Behaviour.Running()) Behaviour.Restart();
    }));
  });
}

TaskPointer IPeople::MakeTask(const TaskSettings& settings) { return MakeWalkerTask(*this, settings); }

void IPeople::SetMoveSpeed(float speed) { PathAgent.MaxSpeed = moveSpeed_ = speed; }

float IPeople::Scale() {
  const Vec2 screen = Stage::Current().WindowSize();
  // A window of 750 by 2668 gives 2, and any window of the design's proportions gives 1.
  return screen.y / kDesignScreen.y * (kDesignScreen.x / screen.x);
}

void IPeople::Init() {
  SetMoveSpeed(ExcelSystem::GetConstFloat(ConstType::PeopleBasicalMoveSpeed));
  Destination.ScaleFactor = 1 / Scale();
  Behaviour.SetEnabled(true);
}

void IPeople::MoveInto(const IMoveableArea& area, Vec2 world) {
  // Done before the move, so that the old target cannot draw the walker away from its new place.
  ClearDestination();
  Self().SetWorldPosition(world);
  area.PutInTrans(Self());
}

void IPeople::ClearDestination() {
  Destination.SetTarget({});
  PathAgent.ClearDestination();
}

void IPeople::Recycle() {
  Behaviour.AfterTick([this] {
    DoBeforeRecycle();
    FactoryManager::Recycle(Self());
  });
}

}  // namespace wuguan
