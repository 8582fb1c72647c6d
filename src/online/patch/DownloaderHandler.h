// Streams a download into a temporary file that a later attempt can resume, and moves it into place only when
// its length and MD5 are the expected ones.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/net/HttpRequest.h"
#include "online/patch/BaseDef.h"
#include "online/patch/PartialFile.h"

namespace wuguan {

// Where a download goes, and what it must be.
struct DownloadTarget {
  std::filesystem::path Path;
  int64_t Length = 0;
  std::string Md5;

  bool IsMetBy(const std::filesystem::path& file) const;
};

class DownloaderHandler : public DownloadHandler {
 public:
  DownloaderHandler(DownloadTarget target, BaseDef::ProgressHandler onProgress,
                    BaseDef::CompletedHandler onCompleted);

  // Takes up what an earlier attempt has left, and gives the first byte to ask for. Gives nothing when the
  // download has completed already, because the whole file was there or because it cannot be written.
  std::optional<int64_t> Resume();

  // Drops the temporary file, when it cannot be resumed.
  void Discard();
  // Drops it when it holds nothing, so that a failed attempt leaves no empty file behind.
  void DiscardIfEmpty();

  bool ReceiveContentLength(int status, std::optional<int64_t> length) override;
  bool ReceiveData(std::string_view chunk) override;
  void CompleteContent() override;

 private:
  // Turns a failed file operation into a failed download.
  bool Attempt(const std::function<void()>& operation);
  bool Refuse(const std::string& reason);
  void Report(int64_t diff) const;

  const DownloadTarget target_;
  const BaseDef::ProgressHandler onProgress_;
  const BaseDef::CompletedHandler onCompleted_;
  std::optional<PartialFile> file_;
};

}  // namespace wuguan
