/*
 * Takes a patch from the version check to its installation as a chain of steps: version, file
 * list, difference, download, install. Fetch and Ask carry the chain across waits by calling a
 * member function once the answer or the tap arrives, and they ignore it if waiting_ was renewed
 * meanwhile. The download itself runs as works, which report into haveDownedSize_ and errors_
 * under their locks. The chain ends in Done, which hands the result to the callback given to
 * StartUpdate.
 */
#include "online/patch/DownloadPatch.h"

#include <utility>

#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "engine/system/Runtime.h"
#include "online/patch/Config.h"
#include "online/patch/DownloadMgr.h"
#include "online/patch/Downloader.h"
#include "online/patch/EventMgr.h"
#include "online/patch/FileHelper.h"
#include "online/patch/PartialFile.h"
#include "online/patch/PathDef.h"
#include "online/patch/Util.h"
#include "online/patch/VersionInfo.h"

namespace wuguan {
namespace {

using BaseDef::ErrorCode;

constexpr char kVersionFile[] = "Update/android/newversion";
constexpr char kShippedList[] = "AssetBundles/android/md5";
constexpr char kBundleSuffix[] = ".rcc";
constexpr int kVersionTimeoutSeconds = 2;
constexpr int kListTimeoutSeconds = 10;
constexpr float kProgressAfterVersion = 0.3f;
constexpr float kProgressAfterList = 0.5f;
constexpr int64_t kAssumedFreeSpace = 1073741824;
constexpr int64_t kSpaceNeededPercent = 120;
constexpr int kSilentAddresses = 2;  // the main one and the backup

std::filesystem::path LocalListPath() { return PathDef::Get().Update / BaseDef::MD5_FILENAME; }

// The compressed size and the MD5 serve both to judge a file already on disk and to define the
// download, so both follow the same standard.
DownloadTarget TargetOf(const ABFileInfo& info) {
  return {PathDef::Get().Update / info.filename, info.compressSize, info.md5};
}

// Nothing for a text that is no list, such as an error page, and for a list with a name that leaves the
// folder.
std::optional<ABFileDictionary> ReadServerList(const std::string& text) {
  ABFileDictionary list = FileHelper::ReadABMD5FromText(text);
  // Refuses only a text that has content but yields no entry; an empty text is let through.
  if (list.Values().empty() && !text.empty()) return std::nullopt;
  for (const ABFileInfo& info : list.Values()) {
    if (FileHelper::StaysInsideFolder(info.filename)) continue;
    Log::Error("MD5文件中的文件名无效：{0}", info.filename);
    return std::nullopt;
  }
  // Takes out the manifests of the architecture that GetNotSystemArchType names, so they are
  // neither compared, downloaded nor written to the local list. If it returned "X", the names
  // would be "luaoutX.manifest" and "luaupdateX.manifest".
  for (const char* package : {BaseDef::LUA_PACKAGE, BaseDef::LUA_UPDATE}) {
    list.Remove(fmt::format("{0}{1}.{2}", package, Util::GetNotSystemArchType(), BaseDef::AB_SUFFIX));
  }
  return list;
}

}  // namespace

DownloadPatch& DownloadPatch::Instance() { return Runtime::State<DownloadPatch>(); }

void DownloadPatch::StartUpdate(std::function<void(bool)> callback) {
  // Has to come before the callback is stored, because Reset clears it. A callback left from an
  // unfinished run is dropped without being called.
  Reset();
  onDownPatchDone_ = std::move(callback);
  if (!Config::Instance().CheckUpdate) return Done(false);
  versionUrl_ = {PathDef::Get().VersionUrl, PathDef::Get().BackupVersionUrl};
  versionTimeouts_ = 0;
  RequestVersion();
}

void DownloadPatch::Reset() {
  // Answers and taps still pending from an earlier run find their life over and do nothing.
  waiting_.Renew();
  {
    // The block ends both locks before ResetWorks is called.
    const std::scoped_lock lock(lockProgress_, lockMsg_);
    haveDownedSize_ = 0;
    errors_.clear();
  }
  onDownPatchDone_ = nullptr;
  serverList_ = {};
  difference_.clear();
  ResetWorks();
}

void DownloadPatch::NoticeForceUpdate(const std::string& notice, bool canSkip) {
  Log::Info("强更提醒,canSkip:{0}, notice:{1}", canSkip, notice);
}

void DownloadPatch::RequestVersion() {
  EventMgr::Instance().onProgressTips.Emit("检查版本信息中", false);
  EventMgr::Instance().onProgressChange.Emit(0.0f);
  const std::string url = versionUrl_.Current() + kVersionFile;
  Log::Info("Request Version URL:{0}", url);
  Fetch(url, kVersionTimeoutSeconds, &DownloadPatch::OnVersion);
}

void DownloadPatch::OnVersion(ErrorCode code, const std::string& text) {
  EventMgr::Instance().onProgressChange.Emit(kProgressAfterVersion);
  // Counts timeouts in a row; any other outcome sets the count back to 0.
  const int timeouts = code == ErrorCode::TIME_OUT ? ++versionTimeouts_ : std::exchange(versionTimeouts_, 0);
  if (code == ErrorCode::SUCCESS) return CompareVersion(text);
  if (code == ErrorCode::TIME_OUT) {
    // Traced from the main address: the first timeout makes the count 1 and tries the backup; the
    // second makes it 2, switches back to the main one and asks the player. The retry thus starts
    // at the main address.
    versionUrl_.OnBackup = !versionUrl_.OnBackup;
    Log::Info("超时，切换地址重试，url:{0}", versionUrl_.Current());
    // Both addresses are silent: the player decides when to try again.
    if (timeouts >= kSilentAddresses) {
      // Gives the retry both addresses again; otherwise its first timeout would already bring the
      // question back.
      versionTimeouts_ = 0;
      return Ask("获取最新版本信息失败，请检查网络后重试。", "重试", &DownloadPatch::RequestVersion, true);
    }
    return RequestVersion();
  }
  Log::Error("Download version info fail, error:{0}", text);
  // An error, unlike a timeout, never leads back to the main address: the retry after this
  // question asks the backup again.
  if (versionUrl_.OnBackup) {
    return Ask("获取最新版本信息失败，请检查网络后重试。", "重试", &DownloadPatch::RequestVersion, true);
  }
  Log::Info("使用备用地址获取版本更新信息");
  versionUrl_.OnBackup = true;
  RequestVersion();
}

void DownloadPatch::CompareVersion(const std::string& text) {
  const auto info = VersionInfo::Parse(text);
  if (!info) return Done(false);
  newVersion_ = info->Version;
  Config::Instance().IsSubmit = info->IsSubmit;
  // Without this part the addresses of an earlier check stay in use.
  if (info->Data) downloadUrl_ = {info->Data->Url, info->Data->BackupUrl};
  Log::Info("GameNewVersionInfo,version:{0}, ForceVersion:{1}, TipVersion:{2}, url:{3}, burl:{4}",
            newVersion_, info->ForceVersion, info->TipVersion, downloadUrl_.Main, downloadUrl_.Backup);

  Log::Info("{0}:{1}", Config::Version(), newVersion_);
  if (Config::Version() == newVersion_) return Done(false);

  const auto& cache = PathDef::Get().UpdateCache;
  // The cache belongs to one target version and is emptied when that changes. The key is stored
  // only after the folder was cleared and created again, so a failure here is retried at the next
  // check; the update goes on either way.
  if (!IsValueEqualPrefs(BaseDef::KEY_CACHE_HOTFIX_VERSION, newVersion_) &&
      ClearDirectory(cache, BaseDef::KEY_CACHE_HOTFIX_VERSION) && FileHelper::CreateDirectory(cache)) {
    Preferences::Set(BaseDef::KEY_CACHE_HOTFIX_VERSION, newVersion_);
  }
  RequestList();
}

void DownloadPatch::RequestList() {
  Fetch(downloadUrl_.Current() + BaseDef::MD5_FILENAME, kListTimeoutSeconds, &DownloadPatch::OnList);
}

void DownloadPatch::OnList(ErrorCode code, const std::string& text) {
  EventMgr::Instance().onProgressChange.Emit(kProgressAfterList);
  if (auto list = code == ErrorCode::SUCCESS ? ReadServerList(text) : std::nullopt) {
    Log::Info("下载MD5文件成功。");
    serverList_ = std::move(*list);
    return FindDifference();
  }
  // A timeout, an error and an unreadable list are treated alike. From the main address this
  // switches to the backup and tries at once; from the backup it switches back and asks, so the
  // retry begins at the main one. After a success the address stays, and the files are then
  // fetched from where the list came from.
  downloadUrl_.OnBackup = !downloadUrl_.OnBackup;
  if (downloadUrl_.OnBackup) {
    Log::Info("使用备用地址进行热更。");
    return RequestList();
  }
  Log::Error("Download md5 file fail, error:{0}", text);
  Ask("下载更新文件失败，请重试", "重试", &DownloadPatch::RequestList, true);
}

// Also the way to resume after a failed download: files that were completed meet their target now
// and drop out, so totalSize_ covers only the rest.
void DownloadPatch::FindDifference() {
  // Downloads left running by a failure must not finish files behind our back.
  ResetWorks();
  difference_.clear();
  totalSize_ = 0;
  // Until a first patch has saved its list in the update folder, the list shipped with the game
  // describes what is there.
  const ABFileDictionary localList = FileHelper::ReadAbMD5Info(
      FileHelper::IsFileExist(LocalListPath()) ? LocalListPath() : PathDef::Get().ShippedData / kShippedList);
  for (const ABFileInfo& info : serverList_.Values()) {
    // The loader prefers the update folder's copy, so where there is one, it is what counts. An outdated copy
    // stays in use until its successor has been verified.
    const DownloadTarget target = TargetOf(info);
    const ABFileInfo* local = localList.Find(info.filename);
    // A file in the update folder is checked itself, whatever the local list says; only a file
    // that is absent there is judged by the MD5 in that list.
    if (FileHelper::IsFileExist(target.Path) ? target.IsMetBy(target.Path)
                                             : local && local->md5 == info.md5) {
      continue;
    }
    difference_.push_back(info);
    totalSize_ += info.compressSize;
  }

  Log::Info("需要下载的更新大小：{0}, 差异文件数量：{1}", totalSize_, difference_.size());
  if (difference_.empty()) return Done(true);
  // On a mobile network 2097151 bytes start at once, while 2097152 already need consent.
  if (Util::IsWifi() || totalSize_ < BaseDef::AUTO_DOWNLOAD_SIZE) return Download();
  Ask(fmt::format("是否确定使用手机流量下载[{0}]的游戏资源？", Util::FormatByte(totalSize_)), "继续",
      &DownloadPatch::Download, false);
}

void DownloadPatch::Download() {
  // Leaves a margin of a fifth: 10000000 bytes to download need 12000000. Multiplying first keeps
  // the integer division from losing the fraction.
  const int64_t need = totalSize_ * kSpaceNeededPercent / 100;
  Log::Info("下载补丁，磁盘容量：{0}, 需要容量：{1}", kAssumedFreeSpace, need);
  if (need > kAssumedFreeSpace) {
    const std::string lack = Util::FormatByte(need - kAssumedFreeSpace);
    return Ask(fmt::format("手机存储空间不足，还缺: {0},请释放手机内存后重试", lack), "更新",
               &DownloadPatch::Download, false);
  }

  Log::Info("确定下载补丁包,数量：{0}", difference_.size());
  ResetWorks();
  {
    const std::scoped_lock lock(lockProgress_, lockMsg_);
    // Both start at 0 together, so OnWorkProgress stays quiet until the first bytes arrive.
    haveDownedSize_ = lastDownedSize_ = 0;
    errors_.clear();
  }
  EventMgr::Instance().onProgressTips.Emit(fmt::format("资源更新中({0})", Util::FormatByte(totalSize_)),
                                           true);
  FileHelper::CreateDirectory(PathDef::Get().Update);

  const auto onProgress = [this](float, int64_t, int64_t, int64_t diff) {
    const std::scoped_lock lock(lockProgress_);
    // Adds up the new bytes only, since all downloads share this one sum; index is a single file's
    // position.
    haveDownedSize_ += diff;
  };
  const auto onCompleted = [this](ErrorCode code, const std::string& message, std::string_view) {
    if (code == ErrorCode::SUCCESS) return;
    const std::scoped_lock lock(lockMsg_);
    // Collects one line for each failure, and IsFail makes OnWorkDone offer to continue instead of
    // installing.
    errors_ += message + "\n";
    IsFail = true;
  };
  for (const ABFileInfo& info : difference_) {
    const DownloadTarget target = TargetOf(info);
    Log::Info("添加任务，下载文件到：{0}", target.Path.string());
    AddWork(std::make_shared<Downloader>(downloadUrl_.Current() + info.filename, target, onProgress,
                                         onCompleted));
  }
  StartWork();
}

int64_t DownloadPatch::DownedSize() {
  const std::scoped_lock lock(lockProgress_);
  return haveDownedSize_;
}

void DownloadPatch::OnWorkProgress(float) {
  const int64_t downed = DownedSize();
  // Emits only when the sum has moved since the last call. With 524288 of 2097152 bytes there, the
  // progress is 0.25.
  if (std::exchange(lastDownedSize_, downed) == downed) return;
  EventMgr::Instance().onProgressChange.Emit(static_cast<float>(downed) / static_cast<float>(totalSize_));
}

void DownloadPatch::OnWorkDone() {
  if (IsFail) {
    const int64_t downed = DownedSize();
    const std::string errors = [this] {
      const std::scoped_lock lock(lockMsg_);
      return errors_;
    }();
    Log::Info("下载热更新资源失败，已下载:{0}，未下载:{1}, msg:{2}", downed, totalSize_, errors);
    const std::string rest = Util::FormatByte(totalSize_ - downed);
    // Continues with FindDifference rather than Download, so that finished files are not queued
    // again.
    Ask(fmt::format("还有[{0}]资源未下载完成，请检查网络后继续下载", rest), "继续",
        &DownloadPatch::FindDifference, false);
  } else {
    Install();
  }
  // Follows either outcome, so after a successful install the callback has already run.
  EventMgr::Instance().onProgressEnd.Emit();
}

// A retry repeats only the cleaning and the writing, with nothing downloaded again. The server
// list must last until both are done, which is why it is emptied only after WriteVersion succeeds.
void DownloadPatch::Install() {
  RemoveUselessFile();
  if (!WriteVersion()) return Ask("下载更新文件失败，请重试", "重试", &DownloadPatch::Install, true);
  serverList_ = {};
  difference_.clear();
  Done(true);
}

void DownloadPatch::RemoveUselessFile() const {
  const auto& folder = PathDef::Get().Update;
  // Every listed file is complete by now, so what is left half done belongs to none of them.
  for (const auto& file :
       FileHelper::GetAllChildFiles(folder, PartialFile::kSuffix, FileHelper::SearchOption::AllDirectories)) {
    Log::Info("***RemoveUselessFile: {0}", file.string());
    FileHelper::DeleteFile(file);
  }
  for (const auto& file :
       FileHelper::GetAllChildFiles(folder, kBundleSuffix, FileHelper::SearchOption::AllDirectories)) {
    // List names are relative to the update folder, with forward slashes: "ui/a.rcc" inside it is
    // looked up by just that name. Files with other suffixes, such as the saved list, are not
    // touched here.
    if (serverList_.Find(file.lexically_relative(folder).generic_string())) continue;
    Log::Info("***RemoveUselessFile: {0}", file.string());
    FileHelper::DeleteFile(file);
  }
}

// The list goes first: after an interruption between the two, the next check finds nothing to fetch.
bool DownloadPatch::WriteVersion() {
  const std::string list = FileHelper::GenABFileDicMd5String(serverList_);
  // If the list cannot be saved, the version is not set either, and the old one remains installed.
  if (!FileHelper::SaveTextToFile(list, LocalListPath()) || !Config::SetVersion(newVersion_)) return false;
  Log::Info("WriteVersion:{0}, strNewFileINfo:{1}", newVersion_, list);
  return true;
}

void DownloadPatch::Fetch(const std::string& url, int timeoutSeconds, Answer answer) {
  // The life is taken when the request starts, so a Renew before the answer silences it. The error
  // message is dropped; a step gets the text, which is the response code after an error and empty
  // after a timeout.
  const auto onComplete = [this, answer, waiting = waiting_.Life()](ErrorCode code, const std::string&,
                                                                    const std::string& text) {
    if (waiting.Alive()) (this->*answer)(code, text);
  };
  DownloadMgr::DownloadText(url, onComplete, std::chrono::seconds(timeoutSeconds));
}

void DownloadPatch::Ask(const std::string& question, const std::string& button, Step next, bool contactGM) {
  const std::function<void()> onConfirm = [this, next, waiting = waiting_.Life()] {
    if (!waiting.Alive()) return;
    // Must precede the next step: a Fetch started there takes its life from waiting_, and renewing
    // afterwards would discard its answer.
    waiting_.Renew();  // a second tap does nothing
    (this->*next)();
  };
  EventMgr::Instance().onLaunchConfirmTips.Emit(question, button, onConfirm, contactGM);
}

void DownloadPatch::Done(bool current) {
  // Empties the member before calling, so the callback runs at most once and may itself start
  // another update without its new callback being wiped.
  if (const auto callback = std::exchange(onDownPatchDone_, nullptr)) callback(current);
}

}  // namespace wuguan
