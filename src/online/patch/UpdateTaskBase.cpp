/*
 * Drives a queue of works frame by frame: StartWork hands a step routine to TaskManager, and each
 * step of Working collects the finished works, reports progress and then fills the free slots from
 * the queue. The queue and the running list share ownership, so a work taken out of one stays
 * alive through the other. Renewing run_ cuts off a routine that an earlier start left behind.
 */
#include "online/patch/UpdateTaskBase.h"

#include <algorithm>
#include <utility>

#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "online/patch/TaskManager.h"

namespace wuguan {

void UpdateTaskBase::AddWork(std::shared_ptr<WorkBase> work) { works_.push_back(std::move(work)); }

void UpdateTaskBase::DoneWork(const WorkBase& work) {
  const auto found = std::ranges::find(works_, &work, &std::shared_ptr<WorkBase>::get);
  if (found == works_.end()) return;
  // An entry removed before the cursor shifts the rest left: with currIdx_ at 3, erasing index 1
  // makes it 2, so no waiting work is skipped.
  if (static_cast<size_t>(found - works_.begin()) < currIdx_) --currIdx_;
  works_.erase(found);
}

void UpdateTaskBase::ResetWorks() {
  run_.Renew();
  for (const auto& work : std::exchange(working_, {})) work->Dispose();
  works_.clear();
  currIdx_ = 0;
  doneNum_ = 0;
}

void UpdateTaskBase::StartWork() {
  run_.Renew();
  IsFail = false;
  currIdx_ = 0;
  doneNum_ = 0;
  Log::Info("Working, works count:{0}", works_.size());
  TaskManager::Instance().Create([this, run = run_.Life()] { return run.Alive() && Working(); });
}

bool UpdateTaskBase::Working() {
  // Runs backwards because finished works are erased on the way; the copied pointer keeps each one
  // alive through its Dispose and the erase.
  for (size_t index = working_.size(); index-- > 0;) {
    const auto work = working_[index];
    if (!work->IsFinish) {
      work->Update();
      continue;
    }
    ++doneNum_;
    work->Dispose();
    std::erase(working_, work);
  }

  // With 2 done, 3 running and 5 waiting the total is 10 and the progress 0.2. An empty queue
  // reports 1 and is done at once.
  const size_t total = doneNum_ + working_.size() + (works_.size() - currIdx_);
  // OnWorkProgress may reset or restart the works, so the life taken before the call tells whether
  // this step still belongs to the current run.
  const auto run = run_.Life();
  OnWorkProgress(total == 0 ? 1 : static_cast<float>(doneNum_) / static_cast<float>(total));
  if (!run.Alive()) return false;

  if (IsFail) Log::Info("----有失败任务 停止后续处理----");
  if (IsFail || doneNum_ == total) {
    OnWorkDone();
    return false;
  }
  while (!IsFail && working_.size() < Loom::maxThreads && currIdx_ < works_.size()) {
    working_.emplace_back(works_[currIdx_++])->Run();
  }
  return true;
}

bool UpdateTaskBase::ClearDirectory(const std::filesystem::path& path, const std::string& key) {
  Preferences::Remove(key);
  std::error_code error;
  std::filesystem::remove_all(path, error);
  if (error) Log::Error("删除数据失败: {0}, {1}", path.string(), error.message());
  return !error;
}

bool UpdateTaskBase::IsValueEqualPrefs(const std::string& key, const std::string& value) {
  const std::string stored = Preferences::Get(key).value_or("");
  Log::Info("IsValueEqualPrefs, key:{0}, val:{1}, compare val:{2}", key, stored, value);
  return stored == value;
}

}  // namespace wuguan
