// Brings the bundles in the "Update" folder up to the version that the patch server announces, and tells a
// launch screen about it through EventMgr. It never gives up: every failure ends in a retry, or in a question
// whose button retries. All of it runs on the main thread.
//
// Config::Init, PathDef::Init and TaskManager::Init must have run. No start-up path starts it.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "online/patch/ABFileInfo.h"
#include "online/patch/BaseDef.h"
#include "online/patch/UpdateTaskBase.h"

namespace wuguan {

class DownloadPatch : public UpdateTaskBase {
 public:
  static DownloadPatch& Instance();

  // `callback` gets true when the bundles are current after a new version, and false when there was none.
  void StartUpdate(std::function<void(bool)> callback);

  // Also abandons a check that is under way.
  void Reset() override;

  static void NoticeForceUpdate(const std::string& notice, bool canSkip);

 protected:
  void OnWorkProgress(float progress) override;
  void OnWorkDone() override;

 private:
  // A server's two addresses, and which of them is in use.
  struct Mirrors {
    std::string Main;
    std::string Backup;
    bool OnBackup = false;

    const std::string& Current() const { return OnBackup ? Backup : Main; }
  };
  using Step = void (DownloadPatch::*)();
  using Answer = void (DownloadPatch::*)(BaseDef::ErrorCode, const std::string&);

  // The steps, in order.
  void RequestVersion();
  void OnVersion(BaseDef::ErrorCode code, const std::string& text);
  void CompareVersion(const std::string& text);
  void RequestList();
  void OnList(BaseDef::ErrorCode code, const std::string& text);
  void FindDifference();
  void Download();
  void Install();

  void RemoveUselessFile() const;
  bool WriteVersion();
  void Fetch(const std::string& url, int timeoutSeconds, Answer answer);
  void Ask(const std::string& question, const std::string& button, Step next, bool contactGM);
  void Done(bool current);
  int64_t DownedSize();

  std::function<void(bool)> onDownPatchDone_;
  Mirrors versionUrl_;
  int versionTimeouts_ = 0;  // in a row
  Mirrors downloadUrl_;
  std::string newVersion_;
  ABFileDictionary serverList_;
  std::vector<ABFileInfo> difference_;
  int64_t totalSize_ = 0;
  // A download may report from where it pleases; the sum and the errors are read under the same locks.
  std::mutex lockProgress_;
  int64_t haveDownedSize_ = 0;
  int64_t lastDownedSize_ = 0;
  std::mutex lockMsg_;
  std::string errors_;
  Scope waiting_;  // of the one answer or button that the check waits for
};

}  // namespace wuguan
