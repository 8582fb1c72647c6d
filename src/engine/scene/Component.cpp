/*
 * Switches a component on and off: UpdateRunning puts it on the loop's frame, step and pause lists
 * or takes it off. Delays and wrapped callbacks hang on the node's life instead.
 */
#include "engine/scene/Component.h"

#include "engine/system/Loop.h"
#include "engine/ui/Button.h"

namespace wuguan {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  UpdateRunning();
}

void Component::OnClick(std::string_view button, std::function<void()> handler) const {
  Button(Find(button)).OnClick(std::move(handler));
}

Tween Component::After(float seconds, std::function<void()> callback) const {
  return Tween::Delay(Life(), seconds, std::move(callback));
}

std::function<void()> Component::WhileAlive(std::function<void()> callback) const {
  return [life = Life(), callback = std::move(callback)] {
    if (life.Alive()) callback();
  };
}

void Component::UpdateRunning() {
  const bool running = enabled_ && node_.ActiveInHierarchy();
  // Goes on for a change alone: a second SetEnabled(true) neither lists the component twice nor
  // repeats OnEnable.
  if (std::exchange(running_, running) == running) return;
  if (!running) {
    for (Scope* scope : {&frames_, &steps_, &pauses_}) scope->Renew();
    return OnDisable();
  }
  Loop& loop = Loop::Current();
  // Every running component hears every frame and step: they are called as plain functions.
  loop.OnFrame(
      frames_.Life(),
      [](void* target, float) {
        auto& component = *static_cast<Component*>(target);
        // Start may switch the component off. Started then gives false, and the Update of that
        // same frame is skipped.
        if (component.Started()) component.Update();
      },
      this);
  loop.OnFixedStep(
      steps_.Life(),
      [](void* target) {
        auto& component = *static_cast<Component*>(target);
        if (component.Started()) component.FixedUpdate();
      },
      this);
  loop.OnPause(pauses_.Life(), [this](bool paused) { OnPause(paused); });
  OnEnable();
}

}  // namespace wuguan
