#include "online/patch/TaskManager.h"

#include "engine/system/Log.h"
#include "engine/system/Runtime.h"

namespace wuguan {

TaskManager& TaskManager::Instance() { return Runtime::State<TaskManager>(); }

void TaskManager::Init(Lifetime host) {
  host_ = std::move(host);
  stepping_.Renew();
  Loop::Current().OnFrame(stepping_.Life(), [this](float) { Step(); });
}

int TaskManager::Create(URLTask::Routine routine, bool autoStart) {
  if (!host_.Alive()) Log::Error("Task must be init before use!!");
  const auto task = std::make_shared<URLTask>(std::move(routine));
  if (autoStart) task->Start();
  tasks_[seq_] = {task};
  return seq_++;
}

std::shared_ptr<URLTask> TaskManager::Find(int id) const {
  const auto found = tasks_.find(id);
  return found != tasks_.end() && found->second.known ? found->second.task : nullptr;
}

void TaskManager::StopTask(int id) {
  if (const auto task = Find(id)) task->Stop();
}

void TaskManager::RemoveTask(int id) {
  if (const auto found = tasks_.find(id); found != tasks_.end()) found->second.known = false;
}

void TaskManager::Step() {
  // A copy, because a step may create tasks.
  for (const auto& [id, entry] : std::map(tasks_)) {
    URLTask& task = *entry.task;
    const bool goesOn = host_.Alive() && Guarded([&task] { task.Step(); }) && !task.Ended();
    if (!goesOn) tasks_.erase(id);
  }
}

}  // namespace wuguan
