// The work of one download: into a file, resumably, or into memory when there is no target.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/net/HttpRequest.h"
#include "online/patch/DownloaderHandler.h"
#include "online/patch/WorkBase.h"

namespace wuguan {

class Downloader : public WorkBase {
 public:
  // However steadily a server sends, a download ends within this long, and a longer one for each byte that
  // it should bring; one that is cut short resumes on the next attempt.
  static constexpr std::chrono::seconds kLeastTime{60};
  static constexpr int64_t kSlowestBytesPerSecond = 16 * 1024;

  // `onComplete` is called once. The `diff`s of `onProgress` add up to the bytes that are on disk: they count
  // what was resumed, and are negative for what had to be dropped.
  Downloader(std::string url, std::optional<DownloadTarget> target, BaseDef::ProgressHandler onProgress,
             BaseDef::CompletedHandler onComplete);

  void Run() override;
  void Update() override;
  void Dispose() override;

 private:
  void OnProgress(float progress, int64_t index, int64_t count, int64_t diff) const;
  void OnCompleted(BaseDef::ErrorCode code, const std::string& error, std::string_view bytes);

  const std::string url_;
  const std::optional<DownloadTarget> target_;
  BaseDef::ProgressHandler onProgress_;
  BaseDef::CompletedHandler onCompleted_;
  std::optional<DownloaderHandler> downloadHandler_;
  std::optional<HttpRequest> request_;
};

}  // namespace wuguan
