/*
 * Runs one web request as a polled task and hands its outcome to the callback exactly once, as
 * success, error or timeout.
 */
#include "online/patch/DownloadMgr.h"

#include <utility>

#include "engine/system/Log.h"
#include "online/patch/TaskManager.h"
#include "online/patch/TimeoutAsyncOperation.h"

namespace wuguan::DownloadMgr {
namespace {

using BaseDef::ErrorCode;

struct Fetch {
  Fetch(const std::string& url, TimeoutAsyncOperation::Seconds timeout)
      : Request(url), Wait(Request, timeout) {
    Request.Send();
  }

  // Declared before Wait, which is constructed from it; members are built in this order.
  HttpRequest Request;
  TimeoutAsyncOperation Wait;
};

void Report(const HttpRequest& request, const BaseDef::CompletedTextHandler& onComplete) {
  // The wait is over by now, so a request that is still not done ran out of time.
  if (!request.IsDone()) return onComplete(ErrorCode::TIME_OUT, "", "");
  // A body that was cut off has status 200 too.
  if (request.ResponseCode() == HttpStatus::Ok && request.Error().empty()) {
    return onComplete(ErrorCode::SUCCESS, "", request.Body());
  }
  Log::Error("StartWebGet, Status Code: {0}", request.ResponseCode());
  onComplete(ErrorCode::ERROR, request.Error(), std::to_string(request.ResponseCode()));
}

}  // namespace

void DownloadText(const std::string& url, BaseDef::CompletedTextHandler onComplete,
                  std::chrono::duration<float> timeout) {
  TaskManager::Instance().Create([=, fetch = std::shared_ptr<Fetch>()]() mutable {
    if (!fetch) fetch = std::make_shared<Fetch>(url, timeout);
    if (!fetch->Wait.IsDone()) return true;
    // The exchanged pointer lives until the end of this statement, so the request outlasts the
    // callback and is then released by the task.
    Report(std::exchange(fetch, nullptr)->Request, onComplete);
    return false;
  });
}

}  // namespace wuguan::DownloadMgr
