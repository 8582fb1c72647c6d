#pragma once

#include "engine/behaviour/BehaviourTask.h"

namespace wuguan {

class IPeople;

// The behaviour tasks that any walker's graph may use. Null for any other type.
TaskPointer MakeWalkerTask(IPeople& walker, const TaskSettings& settings);

}  // namespace wuguan
