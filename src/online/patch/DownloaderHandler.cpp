#include "online/patch/DownloaderHandler.h"

#include "engine/system/Log.h"
#include "engine/system/Text.h"
#include "online/patch/FileHelper.h"
#include "online/patch/Md5Helper.h"

namespace wuguan {

using BaseDef::ErrorCode;

bool DownloadTarget::IsMetBy(const std::filesystem::path& file) const {
  return FileHelper::GetFileSize(file) == Length && Md5Helper::OfFile(file) == LowerCase(Md5);
}

DownloaderHandler::DownloaderHandler(DownloadTarget target, BaseDef::ProgressHandler onProgress,
                                     BaseDef::CompletedHandler onCompleted)
    : target_(std::move(target)), onProgress_(std::move(onProgress)), onCompleted_(std::move(onCompleted)) {}

std::optional<int64_t> DownloaderHandler::Resume() {
  if (!Attempt([this] { file_.emplace(target_.Path); })) return std::nullopt;
  const bool whole = target_.IsMetBy(PartialFile::PathFor(target_.Path));
  if (!whole && file_->Length() >= target_.Length && !Attempt([this] { file_->Restart(); }))
    return std::nullopt;

  Report(file_->Length());
  if (!whole) return file_->Length();
  CompleteContent();
  return std::nullopt;
}

void DownloaderHandler::Discard() {
  if (!file_) return;
  const int64_t lost = file_->Length();
  file_.reset();
  FileHelper::DeleteFile(PartialFile::PathFor(target_.Path));
  Report(-lost);
}

void DownloaderHandler::DiscardIfEmpty() {
  if (file_ && file_->Length() == 0) Discard();
}

bool DownloaderHandler::ReceiveContentLength(int status, std::optional<int64_t> length) {
  Log::Info("已下载：{0}, ReceiveContentLength {1}", file_->Length(), length.value_or(-1));
  if (length == 0) return Refuse("Content length is zero");
  if (status == HttpStatus::PartialContent) return true;

  // The server ignored the range and sends the whole file.
  const int64_t lost = file_->Length();
  if (!Attempt([this] { file_->Restart(); })) return false;
  Report(-lost);
  return true;
}

bool DownloaderHandler::ReceiveData(std::string_view chunk) {
  if (file_->Length() + std::ssize(chunk) > target_.Length) return Refuse("Content is too long");
  if (!Attempt([&] { file_->Append(chunk); })) return false;
  Report(std::ssize(chunk));
  return true;
}

void DownloaderHandler::CompleteContent() {
  const auto temporary = PartialFile::PathFor(target_.Path);
  if (!FileHelper::IsFileExist(temporary)) {
    Refuse("Temp file miss");
  } else if (!target_.IsMetBy(temporary)) {
    Refuse("Length or MD5 is wrong");
  } else if (Attempt([this] { file_->MoveIntoPlace(); })) {
    file_.reset();
    onCompleted_(ErrorCode::SUCCESS, "", {});
  }
}

bool DownloaderHandler::Attempt(const std::function<void()>& operation) {
  try {
    operation();
    return true;
  } catch (const std::system_error& error) {
    onCompleted_(ErrorCode::ERROR, error.what(), {});
    return false;
  }
}

bool DownloaderHandler::Refuse(const std::string& reason) {
  Discard();
  onCompleted_(ErrorCode::ERROR, reason, {});
  return false;
}

void DownloaderHandler::Report(int64_t diff) const {
  if (diff == 0) return;
  // Bytes have come or gone, so the target has some.
  const int64_t length = file_ ? file_->Length() : 0;
  onProgress_(static_cast<float>(length) / static_cast<float>(target_.Length), length, target_.Length, diff);
}

}  // namespace wuguan
