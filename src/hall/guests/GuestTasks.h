#pragma once

#include "engine/behaviour/BehaviourTask.h"

namespace wuguan {

class NormalGuest;

// The behaviour tasks that only a guest's graph may use. Null for any other type.
TaskPointer MakeGuestTask(NormalGuest& guest, const TaskSettings& settings);

}  // namespace wuguan
