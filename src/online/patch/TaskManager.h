// Keeps the patch downloader's routines by id and steps them, for as long as their host lives.
#pragma once

#include <map>
#include <memory>

#include "engine/system/Lifetime.h"
#include "online/patch/URLTask.h"

namespace wuguan {

// A host for a scene that has no other.
using TaskBehaviour = Scope;

class TaskManager {
 public:
  static TaskManager& Instance();

  void Init(Lifetime host);

  // The task's id. Its first step is in the next frame.
  int Create(URLTask::Routine routine, bool autoStart = true);
  // Null once the task has ended or has been removed.
  std::shared_ptr<URLTask> Find(int id) const;
  void StopTask(int id);
  // Forgets the id; a task that is running goes on to its end.
  void RemoveTask(int id);

 private:
  void Step();

  struct Entry {
    std::shared_ptr<URLTask> task;
    bool known = true;
  };

  int seq_ = 1;
  std::map<int, Entry> tasks_;
  Lifetime host_;
  Scope stepping_;
};

}  // namespace wuguan
