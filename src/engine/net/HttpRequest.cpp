/*
 * Runs one GET through Qt's network classes and lets the caller poll for its end. Transfer holds
 * the whole state: readyRead leads to Read, which drains what has arrived, and finished leads to
 * Finish, which drains the rest and settles the outcome. The body goes to the download handler
 * piece by piece when there is one, and otherwise into memory up to a limit. Done marks the end,
 * whether by completion, refusal or deadline, and the first to set it decides the error. Headers,
 * handler, limit and deadline belong before Send.
 */
#include "engine/net/HttpRequest.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <utility>
#include <vector>

#include "engine/system/Log.h"

namespace wuguan {

struct HttpRequest::Transfer {
  ~Transfer() {
    if (!Reply) return;
    // abort() emits finished at once, which would run Finish on an object being destroyed, so the
    // signals are cut first.
    Reply->disconnect(&Network);
    Reply->abort();
  }

  int Status() const {
    return Reply ? Reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
  }
  bool HasContent() const { return Status() == HttpStatus::Ok || Status() == HttpStatus::PartialContent; }

  std::optional<int64_t> Length() const {
    const QVariant length = Reply ? Reply->header(QNetworkRequest::ContentLengthHeader) : QVariant();
    return length.isValid() ? std::optional<int64_t>(length.toLongLong()) : std::nullopt;
  }

  // False when the handler wants no more, or the body in memory would grow too long.
  bool Drain() {
    const bool streamed = Handler && HasContent();
    // Announced is set before the handler is asked, so it hears the length once, ahead of the
    // first chunk, however many reads follow.
    if (streamed && !std::exchange(Announced, true) && !Handler->ReceiveContentLength(Status(), Length())) {
      return false;
    }
    // A declared length that is too great is refused before reading; the count in the loop catches
    // an answer that declares none.
    if (!Handler && Length().value_or(0) > MaxBody) return TooLong();
    while (Reply->isOpen() && Reply->bytesAvailable() > 0) {
      const qint64 count = Reply->read(Buffer.data(), static_cast<qint64>(Buffer.size()));
      if (count <= 0) break;
      const std::string_view chunk(Buffer.data(), static_cast<size_t>(count));
      Received += count;
      if (!Handler && Received > MaxBody) return TooLong();
      if (!Handler) Body += chunk;
      // With a handler, the body of an answer that is neither 200 nor 206 is read and counted but
      // dropped, so an error page does not end up in the download.
      if (streamed && !Handler->ReceiveData(chunk)) return false;
    }
    return true;
  }

  bool TooLong() {
    Stopped = fmt::format("The answer is longer than {0} bytes", MaxBody);
    Body.clear();
    return false;
  }

  void Read() {
    if (Done) return;
    // Stays false if the handler throws, so an exception stops the transfer just as a refusal
    // does.
    bool wanted = false;
    Guarded([&] { wanted = Drain(); });
    if (wanted) return;
    Stop(Stopped.empty() ? "The receiver stopped the transfer" : Stopped);
  }

  void Stop(const std::string& why) {
    // Set before abort(), whose finished signal runs Finish at once; Finish then returns early and
    // the reason is kept.
    Done = true;
    Error = why;
    Reply->abort();
  }

  void Finish() {
    // Takes in bytes that have arrived since the last readyRead. If that stops the transfer, Done
    // is set and the next line leaves.
    Read();
    if (std::exchange(Done, true)) return;
    // Qt counts an error page as an error too; here it is an answer like any other.
    const bool errorPage = Status() != 0 && !HasContent();
    // A 404 leaves Error empty and is told by its status. A failed connection has status 0, and a
    // 200 cut off midway still counts as content, so both are reported as errors and the handler
    // is not told of completion.
    if (Reply->error() != QNetworkReply::NoError && !errorPage) {
      Error = Reply->errorString().toStdString();
    } else if (Handler && HasContent()) {
      Guarded([this] { Handler->CompleteContent(); });
    }
  }

  // A manager opens at most six connections to a host; with one each, the caller alone sets the limit.
  QNetworkAccessManager Network;
  QNetworkRequest Request;
  QNetworkReply* Reply = nullptr;  // owned by Network
  DownloadHandler* Handler = nullptr;
  std::vector<char> Buffer = std::vector<char>(kChunkSize);
  std::string Body;
  std::string Error;
  std::string Stopped;  // why the transfer was cut short here
  QTimer Deadline;
  int64_t MaxBody = kLongestBody;
  int64_t Received = 0;
  bool Announced = false;
  bool Done = false;
};

HttpRequest::HttpRequest(const std::string& url) : transfer_(std::make_unique<Transfer>()) {
  transfer_->Request.setUrl(QUrl(QString::fromStdString(url)));
  // Limits the silence between pieces of data, while SetDeadline limits the transfer as a whole,
  // however steadily it flows.
  transfer_->Request.setTransferTimeout(static_cast<int>(std::chrono::milliseconds(kLongestSilence).count()));
  // Lengths and ranges must count the file's own bytes.
  SetRequestHeader("Accept-Encoding", "identity");
}

HttpRequest::~HttpRequest() = default;

void HttpRequest::SetRequestHeader(const std::string& name, const std::string& value) {
  transfer_->Request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
}

// Just the address is kept, so the handler must outlive the transfer.
void HttpRequest::SetDownloadHandler(DownloadHandler& handler) { transfer_->Handler = &handler; }

void HttpRequest::SetMaxBodySize(int64_t bytes) { transfer_->MaxBody = bytes; }

void HttpRequest::SetDeadline(std::chrono::milliseconds deadline) {
  Transfer& transfer = *transfer_;
  transfer.Deadline.setSingleShot(true);
  transfer.Deadline.setInterval(deadline);
  QObject::connect(&transfer.Deadline, &QTimer::timeout, &transfer.Network, [&transfer] {
    if (transfer.Done || !transfer.Reply) return;
    transfer.Stop("The transfer took too long");
  });
}

void HttpRequest::Send() {
  Transfer& transfer = *transfer_;
  transfer.Reply = transfer.Network.get(transfer.Request);
  QObject::connect(transfer.Reply, &QNetworkReply::readyRead, &transfer.Network,
                   [&transfer] { transfer.Read(); });
  QObject::connect(transfer.Reply, &QNetworkReply::finished, &transfer.Network,
                   [&transfer] { transfer.Finish(); });
  // Without SetDeadline the interval is 0 and the timer is not started, as it would otherwise fire
  // almost at once.
  if (transfer.Deadline.interval() > 0) transfer.Deadline.start();
}

bool HttpRequest::IsDone() const { return transfer_->Done; }

const std::string& HttpRequest::Error() const { return transfer_->Error; }

int HttpRequest::ResponseCode() const { return transfer_->Status(); }

// Stays 0 while the length is unknown. With 250 of 1000 bytes received it is 0.25.
float HttpRequest::DownloadProgress() const {
  const int64_t length = transfer_->Length().value_or(0);
  return length > 0 ? static_cast<float>(transfer_->Received) / static_cast<float>(length) : 0;
}

const std::string& HttpRequest::Body() const { return transfer_->Body; }

}  // namespace wuguan
