// One HTTP GET, whose body is kept in memory or streamed to a handler.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace wuguan {

struct HttpStatus {
  enum : int { Ok = 200, PartialContent = 206, RangeNotSatisfiable = 416 };
};

// Takes the body of an answer with status 200 or 206; an error page never reaches it. Its operations run on
// the main thread, from the event loop, and must not destroy the request. False stops the transfer.
class DownloadHandler {
 public:
  virtual ~DownloadHandler() = default;

  // First of all. `length` is absent when the server does not announce it.
  virtual bool ReceiveContentLength(int status, std::optional<int64_t> length) = 0;
  virtual bool ReceiveData(std::string_view chunk) = 0;
  // Only when the whole body has arrived.
  virtual void CompleteContent() = 0;
};

class HttpRequest {
 public:
  static constexpr size_t kChunkSize = 204800;                // the most that a handler is given at once
  static constexpr std::chrono::seconds kLongestSilence{30};  // in real time; then the request fails
  static constexpr int64_t kLongestBody = 32 << 20;           // kept in memory, unless set otherwise

  explicit HttpRequest(const std::string& url);
  // Cancels a request that is still running.
  ~HttpRequest();

  // Before Send. The handler must outlive the request.
  void SetRequestHeader(const std::string& name, const std::string& value);
  void SetDownloadHandler(DownloadHandler& handler);
  // A body kept in memory that would be longer fails the request; a handler sets its own limit.
  void SetMaxBodySize(int64_t bytes);
  // The whole transfer, in real time, however steadily the bytes come; then the request fails.
  void SetDeadline(std::chrono::milliseconds deadline);

  void Send();

  bool IsDone() const;
  // Why no whole answer arrived; empty when one did, whatever its status.
  const std::string& Error() const;
  // 0 until the server has answered.
  int ResponseCode() const;
  float DownloadProgress() const;
  // What has arrived, when there is no handler.
  const std::string& Body() const;

 private:
  struct Transfer;
  std::unique_ptr<Transfer> transfer_;
};

}  // namespace wuguan
