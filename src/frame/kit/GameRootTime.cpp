#include "frame/kit/GameRootTime.h"

#include "engine/system/Log.h"
#include "frame/kit/TimerSystem.h"

namespace wuguan {

void GameRootTime::Awake() { TimerSystem::InitTimerSys(); }

// A deleted task cannot be replaced, so nothing is left scheduled.
void GameRootTime::Start() {
  TimerSystem& timer = TimerSystem::Intance();
  const int id = timer.AddTimeTask(
      Life(), [] { Log::Info("开始计时A"); }, 1);
  timer.DeleteTimeTask(id);
  timer.ReplaceTimeTask(
      id, [] { Log::Info("开始计时B"); }, 1);
}

}  // namespace wuguan
