#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace wuguan {

enum class TaskStatus { Running, Success, Failure };

inline TaskStatus StatusOf(bool success) { return success ? TaskStatus::Success : TaskStatus::Failure; }

// What a graph says of one of its tasks. A true or false value counts as the number 1 or 0.
struct TaskSettings {
  float Number(std::string_view key, float fallback) const {
    const auto found = numbers.find(key);
    return found == numbers.end() ? fallback : found->second;
  }
  bool Flag(std::string_view key, bool fallback) const { return Number(key, fallback) != 0; }
  // Raises when the graph gives none.
  const std::string& Text(const std::string& key) const { return texts.at(key); }

  std::string type;
  std::map<std::string, float, std::less<>> numbers;
  std::map<std::string, std::string, std::less<>> texts;
};

// One task of a behaviour tree. It starts with its first tick, and ends when it succeeds, fails or is
// aborted. The object lives as long as its tree and may run many times.
class BehaviourTask {
 public:
  virtual ~BehaviourTask() = default;

  TaskStatus Tick() {
    if (!running_) {
      running_ = true;
      OnStart();
    }
    const TaskStatus status = OnUpdate();
    if (status != TaskStatus::Running) Abort();
    return status;
  }
  void Abort() {
    if (!running_) return;
    running_ = false;
    OnEnd();
  }
  bool Running() const { return running_; }

  // A composite whose tick begins with the tick of one running child, and which goes on unchanged for as
  // long as that child goes on, names the child here: its tree may tick the child directly. Null for any
  // other task, and while no such child runs.
  virtual BehaviourTask* Through() { return nullptr; }
  // Whether Through may ever name a child.
  virtual bool PassesThrough() const { return false; }
  // Ends a tick of such a composite whose child, named by Through, has just been ticked and ended with
  // `status`: the composite does what its own tick would have done from there.
  TaskStatus Resume(TaskStatus status) {
    status = OnResume(status);
    if (status != TaskStatus::Running) Abort();
    return status;
  }

 protected:
  virtual void OnStart() {}
  virtual TaskStatus OnUpdate() = 0;
  virtual void OnEnd() {}
  virtual TaskStatus OnResume(TaskStatus status) { return status; }

 private:
  bool running_ = false;
};

using TaskPointer = std::unique_ptr<BehaviourTask>;
// Makes the game's own tasks. Null for a type that it does not know.
using TaskFactory = std::function<TaskPointer(const TaskSettings&)>;

}  // namespace wuguan
