#pragma once

#include <string>
#include <vector>

#include "engine/behaviour/BehaviourTask.h"
#include "engine/scene/Component.h"
#include "engine/system/Signal.h"

namespace wuguan {

// Runs a graph of tasks, one tick a frame, from when it is enabled until its root ends.
//
// A graph is JSON: {"type": NAME, "children": [...], SETTING: VALUE, ...}. These types are built in:
//   Sequence      its children in turn, until one fails
//   Selector      its children in turn, until one succeeds
//   UntilSuccess  its child, again on the next tick whenever it fails
//   Interrupt     its second child, which is aborted, with success, as soon as its first succeeds
//   SetBool       makes the variable named by "variable" true
class BehaviourTree : public Component {
 public:
  using Component::Component;

  // Raises when the graph is faulty or names an unknown task.
  void Load(std::string_view json, const TaskFactory& factory);

  bool Running() const { return running_; }
  // From the root. Inside a tick, this waits for the tick's end.
  void Restart();
  // For whatever would pull the tree from under a running task. Outside a tick it runs at once.
  void AfterTick(std::function<void()> action);
  void OnEnded(Lifetime owner, std::function<void()> listener) {
    ended_.Listen(std::move(owner), std::move(listener));
  }

  // Variables are false until they are set, and outlast a restart.
  bool Variable(std::string_view name) const;
  void SetVariable(std::string_view name, bool value);
  // Where a variable is kept, for a task that reads or sets it on every tick. It stays the same for the
  // tree's life.
  using Slot = std::size_t;
  Slot SlotOf(std::string_view name);
  bool Variable(Slot slot) const { return values_[slot]; }
  void SetVariable(Slot slot, bool value) { values_[slot] = value; }

 private:
  void OnEnable() override { running_ = true; }
  void OnDisable() override;
  void Update() override;

  TaskPointer root_;
  // Side by side: a tree has a handful.
  std::vector<std::string> names_;
  std::vector<bool> values_;
  std::vector<std::function<void()>> afterTick_;
  Signal<> ended_;
  bool running_ = false;
  bool ticking_ = false;
};

}  // namespace wuguan
