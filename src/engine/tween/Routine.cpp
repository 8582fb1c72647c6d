/*
 * Drives coroutines from the loop: Start runs one to its first wait, then a frame callback owns
 * it, asks its condition once a frame and resumes it when that holds.
 */
#include "engine/tween/Routine.h"

#include "engine/system/Loop.h"

namespace wuguan {

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::Start(Lifetime owner, Routine routine) {
  if (!owner.Alive()) return;
  Guarded(routine.handle_);
  // A coroutine that raised also counts as done, so this covers both ways of ending early.
  if (routine.handle_.done()) return;

  const auto running = std::make_shared<Routine>(std::move(routine));
  const auto frames = std::make_shared<Scope>();
  Loop::Current().OnFrame(frames->Life(), [running, frames, owner](float) {
    const Handle handle = running->handle_;
    const bool goesOn = owner.Alive() && Guarded([handle] {
                          if (handle.promise().mayGoOn()) handle.resume();
                        });
    // Renewing the scope ends the frame callback, and with it the routine that it holds.
    if (!goesOn || handle.done()) frames->Renew();
  });
}

Until Wait(float seconds) {
  constexpr double kSlack = 1e-4;
  // The slack forgives rounding: a wait of 0.5 begun at 10 is due from 10.4999.
  return Until([due = Loop::Current().Time() + seconds - kSlack] { return Loop::Current().Time() >= due; });
}

Until NextFrame() { return Wait(0); }

}  // namespace wuguan
