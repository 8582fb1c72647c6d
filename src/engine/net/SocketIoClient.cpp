/*
 * Keeps one socket.io session going over a succession of WebSockets. Dial opens a socket, the
 * server's Open frame is answered with Connect, and the server's own Connect marks the session as
 * open. Each loss or refusal goes through Drop, which starts the timer that dials again. A second
 * timer limits silence: before the join it bounds the whole attempt, afterwards the gap between
 * frames.
 */
#include "engine/net/SocketIoClient.h"

#include <QRandomGenerator>
#include <QTimer>
#include <QUrlQuery>
#include <QWebSocket>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/net/SocketIoFrame.h"
#include "engine/system/Log.h"

namespace wuguan {
namespace {

using Kind = SocketIoFrame::Kind;

// Query items that the endpoint already has are kept: "?room=1" becomes
// "?room=1&EIO=4&transport=websocket".
QUrl TransportUrl(const std::string& endpoint) {
  QUrl url(QString::fromStdString(endpoint));
  QUrlQuery query(url);
  query.addQueryItem("EIO", "4");
  query.addQueryItem("transport", "websocket");
  url.setQuery(query);
  return url;
}

}  // namespace

// Doubles the delay with each failure and applies the jitter before the cap. With the defaults, 2
// failures and a jitter of 0.5 give 4000 ms * 1.25 = 5000 ms; a jitter of -1 gives 2000 ms.
std::chrono::milliseconds SocketIoOptions::DelayAfter(int failures, double jitter) const {
  // Bounds the product after a long row of failures: 1000 ms doubled 20 times is about 1.05e9,
  // well within what llround can return.
  constexpr int kMostDoublings = 20;
  const double delay = std::ldexp(ReconnectionDelay.count(), std::min(failures, kMostDoublings));
  return std::min(std::chrono::milliseconds(std::llround(delay * (1 + jitter * RandomizationFactor))),
                  ReconnectionDelayMax);
}

class SocketIoClient::Session {
 public:
  Session(const std::string& url, SocketIoOptions options) : url_(TransportUrl(url)), options_(options) {
    retry_.setSingleShot(true);
    retry_.callOnTimeout([this] { Dial(); });
    silence_.setSingleShot(true);
    silence_.callOnTimeout([this] { Drop(); });
    Dial();
  }

  ~Session() { HangUp(); }

  bool IsOpen() const { return open_; }
  void Send(const SocketIoFrame& frame) {
    socket_->sendTextMessage(QString::fromStdString(frame.Text()));
    socket_->flush();
  }

  std::function<void()> Connected;
  std::function<void()> Disconnected;
  std::map<std::string, std::function<void(const std::string&)>> Events;

 private:
  // Each attempt has a socket of its own. The last one is deleted here, where none of its signals is running.
  void Dial() {
    socket_ = std::make_unique<QWebSocket>();
    // A longer message is dropped by the socket before it is gathered in memory.
    socket_->setMaxAllowedIncomingMessageSize(SocketIoFrame::kLongestText);
    socket_->setMaxAllowedIncomingFrameSize(SocketIoFrame::kLongestText);
    QObject::connect(socket_.get(), &QWebSocket::textMessageReceived, &retry_,
                     [this](const QString& text) { Receive(text.toStdString()); });
    QObject::connect(socket_.get(), &QWebSocket::stateChanged, &retry_,
                     [this](QAbstractSocket::SocketState state) {
                       if (state == QAbstractSocket::UnconnectedState) Drop();
                     });
    silence_.start(options_.Timeout);
    socket_->open(url_);
  }

  void HangUp() {
    // Must come before abort(), which changes the socket's state: the handler of stateChanged
    // would otherwise call Drop once more.
    socket_->disconnect(&retry_);
    socket_->abort();
  }

  // Serves a failed attempt as well as the loss of an open connection, but only the latter is
  // reported to Disconnected.
  void Drop() {
    HangUp();
    silence_.stop();
    // The jitter is not drawn from the game's chance, so that a seed gives the same run on any network.
    retry_.start(options_.DelayAfter(failures_++, QRandomGenerator::global()->bounded(2.0) - 1));
    // open_ is cleared before the handler runs, so an Emit from inside it returns false instead of
    // writing to the aborted socket.
    if (std::exchange(open_, false) && Disconnected) Guarded(Disconnected);
  }

  void Receive(const std::string& text) {
    const auto frame = SocketIoFrame::Parse(text);
    if (!frame) return;
    // Until the namespace is joined, the connection time-out keeps running instead.
    if (open_) silence_.start(heartbeat_);
    switch (frame->Type) {
      case Kind::Open:
        if (open_) break;
        // The server pings once per interval and has the time-out on top of it: 25 s and 20 s
        // allow 45 s without a frame.
        heartbeat_ = frame->PingInterval + frame->PingTimeout;
        Send({.Type = Kind::Connect});
        break;
      case Kind::Connect: Join(); break;
      case Kind::Ping: Send({.Type = Kind::Pong}); break;
      case Kind::Pong: break;
      case Kind::Event:
        // An event that comes before the join, or that has no handler, is dropped.
        if (const auto handler = Events.find(frame->Event); open_ && handler != Events.end()) {
          Guarded([&] { handler->second(frame->Argument); });
        }
        break;
      case Kind::Close:
      case Kind::Disconnect:
      case Kind::ConnectError: Drop(); break;
    }
  }

  void Join() {
    // A repeated Connect is not announced again. The flag is already set when Connected runs, so
    // that handler may Emit.
    if (std::exchange(open_, true)) return;
    // Only a join resets the count. A server that accepts the socket but refuses the namespace
    // still meets growing delays.
    failures_ = 0;
    silence_.start(heartbeat_);
    if (Connected) Guarded(Connected);
  }

  const QUrl url_;
  const SocketIoOptions options_;
  QTimer retry_;
  QTimer silence_;  // runs out when the server has said nothing for too long
  std::unique_ptr<QWebSocket> socket_;
  std::chrono::milliseconds heartbeat_{};
  int failures_ = 0;
  bool open_ = false;
};

// The session dials at once, but the server's Connect can only come in through the event loop, so
// a handler set right after construction does not miss it.
SocketIoClient::SocketIoClient(const std::string& url, SocketIoOptions options)
    : session_(std::make_unique<Session>(url, options)) {}

SocketIoClient::~SocketIoClient() = default;

void SocketIoClient::OnConnect(std::function<void()> handler) { session_->Connected = std::move(handler); }

void SocketIoClient::OnDisconnect(std::function<void()> handler) {
  session_->Disconnected = std::move(handler);
}

void SocketIoClient::On(const std::string& event, std::function<void(const std::string&)> handler) {
  session_->Events[event] = std::move(handler);
}

bool SocketIoClient::IsOpen() const { return session_->IsOpen(); }

bool SocketIoClient::Emit(const std::string& event, const std::string& argument) {
  if (!IsOpen()) return false;
  session_->Send({.Type = Kind::Event, .Event = event, .Argument = argument});
  return true;
}

}  // namespace wuguan
