#include "online/patch/Downloader.h"

#include <utility>

#include "engine/system/Log.h"

namespace wuguan {

using BaseDef::ErrorCode;

Downloader::Downloader(std::string url, std::optional<DownloadTarget> target,
                       BaseDef::ProgressHandler onProgress, BaseDef::CompletedHandler onComplete)
    : url_(std::move(url)),
      target_(std::move(target)),
      onProgress_(std::move(onProgress)),
      onCompleted_(std::move(onComplete)) {}

void Downloader::Run() {
  request_.emplace(url_);
  const int64_t expected = target_ ? target_->Length : HttpRequest::kLongestBody;
  request_->SetDeadline(kLeastTime + std::chrono::seconds(expected / kSlowestBytesPerSecond));
  if (target_) {
    downloadHandler_.emplace(*target_, std::bind_front(&Downloader::OnProgress, this),
                             std::bind_front(&Downloader::OnCompleted, this));
    const auto start = downloadHandler_->Resume();
    if (!start) return;
    request_->SetRequestHeader("Range", fmt::format("bytes={0}-", *start));
    request_->SetDownloadHandler(*downloadHandler_);
  }
  request_->Send();
}

void Downloader::Update() {
  if (!request_ || IsFinish) return;
  if (!request_->IsDone()) {
    if (!downloadHandler_) OnProgress(request_->DownloadProgress(), 0, 1, 0);
    return;
  }
  // An attempt that brought nothing leaves no temporary file behind, as after a refused redirect.
  if (downloadHandler_ &&
      (!request_->Error().empty() || request_->ResponseCode() != HttpStatus::PartialContent))
    downloadHandler_->DiscardIfEmpty();
  if (!request_->Error().empty()) return OnCompleted(ErrorCode::ERROR, request_->Error(), {});

  // A file is finished by its handler alone, which has checked it.
  const int status = request_->ResponseCode();
  if (status == HttpStatus::Ok && !downloadHandler_)
    return OnCompleted(ErrorCode::SUCCESS, "", request_->Body());

  // Asking for the same range again would fail for ever.
  if (status == HttpStatus::RangeNotSatisfiable && downloadHandler_) downloadHandler_->Discard();
  Log::Error("在线文件下载失败，错误码：{0}", status);
  OnCompleted(ErrorCode::ERROR, fmt::format("ResponseCode Failed: {0}", status), {});
}

void Downloader::Dispose() {
  onProgress_ = nullptr;
  onCompleted_ = nullptr;
  request_.reset();
  downloadHandler_.reset();
}

void Downloader::OnProgress(float progress, int64_t index, int64_t count, int64_t diff) const {
  if (onProgress_) onProgress_(progress, index, count, diff);
}

void Downloader::OnCompleted(ErrorCode code, const std::string& error, std::string_view bytes) {
  if (!std::exchange(IsFinish, true) && onCompleted_) onCompleted_(code, error, bytes);
}

}  // namespace wuguan
