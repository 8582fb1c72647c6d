// One piece of work in the queue of an UpdateTaskBase.
#pragma once

namespace wuguan {

class WorkBase {
 public:
  virtual ~WorkBase() = default;

  virtual void Update() {}  // once a frame while it runs
  virtual void Dispose() {}
  virtual void Run() {}

  bool IsFinish = false;
};

}  // namespace wuguan
