// Runs a queue of works, a bounded number at a time, and stops at the first failure.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/system/Lifetime.h"
#include "online/patch/Loom.h"
#include "online/patch/WorkBase.h"

namespace wuguan {

class UpdateTaskBase {
 public:
  virtual ~UpdateTaskBase() = default;

  virtual void Reset() { ResetWorks(); }

  void AddWork(std::shared_ptr<WorkBase> work);
  // Takes a work out of the queue.
  void DoneWork(const WorkBase& work);
  // Disposes of what is running and empties the queue; a run that is under way ends unreported.
  void ResetWorks();
  void StartWork();

  static bool ClearDirectory(const std::filesystem::path& path, const std::string& key);
  static bool IsValueEqualPrefs(const std::string& key, const std::string& value);

  // Set by whoever sees a work fail.
  std::atomic<bool> IsFail = false;

 protected:
  virtual void OnWorkProgress(float /*progress*/) {}
  virtual void OnWorkDone() {}

 private:
  // One frame of a run; false when the run is over.
  bool Working();

  std::vector<std::shared_ptr<WorkBase>> works_;
  std::vector<std::shared_ptr<WorkBase>> working_;
  size_t currIdx_ = 0;  // the first work of the queue that has not been started
  size_t doneNum_ = 0;
  Scope run_;
};

}  // namespace wuguan
