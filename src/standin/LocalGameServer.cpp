/*
 * Runs a small Socket.IO server on loopback that answers the game's own client. A new connection
 * is checked for the run's secret, then gets an Open frame and a regular ping. Each text it sends
 * goes to Receive, which answers Connect with a session id and a valid Event with a sealed reply.
 * All of this is driven by Qt signals and timers, so it needs a running event loop.
 */
#include "standin/LocalGameServer.h"

#include <QTimer>
#include <QUrlQuery>
#include <QUuid>
#include <QWebSocket>
#include <QWebSocketServer>
#include <nlohmann/json.hpp>

#include "engine/net/SocketIoFrame.h"
#include "engine/system/JsonBounds.h"
#include "engine/system/Log.h"
#include "engine/system/Runtime.h"
#include "engine/system/StartFailure.h"
#include "online/connection/MSGInfo.h"
#include "online/connection/SocketSystem.h"

namespace wuguan {
namespace {

using Json = nlohmann::json;
using Kind = SocketIoFrame::Kind;

constexpr std::chrono::seconds kPingInterval{25};
// The timeout is only announced to the client in the Open frame; no timer here measures it.
constexpr std::chrono::seconds kPingTimeout{20};
constexpr double kMillisecondsPerSecond = 1000;
constexpr int kOnlyAccount = 1;  // this server has one player
// The query item that carries the run's secret. Only the game that started the server knows it, so nothing
// else on the machine, nor a web page that a browser shows, can talk to it.
constexpr const char* kRunItem = "run";

std::string NewId() { return QUuid::createUuid().toString(QUuid::Id128).toStdString(); }

void Send(QWebSocket& client, const SocketIoFrame& frame) {
  client.sendTextMessage(QString::fromStdString(frame.Text()));
  // Writes what the socket can take now, without blocking, rather than leave the frame to the
  // event loop.
  client.flush();
}

Json Account(const Json& userId) {
  // A client that has an identity keeps it: abc comes back as abc, while a missing, empty or
  // non-text userId gets a new id.
  const std::string id = userId.is_string() && userId != "" ? userId.get<std::string>() : NewId();
  return {{"id", std::to_string(kOnlyAccount)}, {"userId", id}, {"username", "local"}};
}

// The framed reply; nothing for a request that is not ours.
std::optional<std::string> Answer(const std::string& event, const std::string& frame) {
  if (event != SocketType::Login && event != SocketType::Message) return std::nullopt;
  const MSGInfo secrets = MSGInfo::FromSettings();
  // A frame that does not open becomes empty text, which is not valid JSON, so it is refused like
  // any other malformed request.
  const std::string text = secrets.Open(frame).value_or("");
  // The bounds come before the parser, so that it never has to build an overlong or deeply nested
  // value.
  if (!JsonBounds{.LongestText = SocketIoFrame::kLongestText}.Admit(text, "本地服务器的请求"))
    return std::nullopt;
  Json request = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  // A missing key reads as null here and fails its type test. The object test must come first,
  // because looking up a key in an array, a string or a number throws.
  if (!request.is_object() || !request["code"].is_number() || !request["actionId"].is_number() ||
      !request["uuid"].is_string()) {
    return std::nullopt;
  }
  // The request's three fields go back unchanged, which lets a caller pair the reply with its
  // request. The time is sent in whole milliseconds: 1.5 seconds becomes 1500.
  const Json reply{
      {"code", request["code"]},
      {"actionId", request["actionId"]},
      {"uuid", request["uuid"]},
      {"data", event == SocketType::Login ? Json{{"user", Account(request["userId"])}} : Json::object()},
      {"dateTime", static_cast<int64_t>(Runtime::Current().Clock().Utc() * kMillisecondsPerSecond)},
  };
  return secrets.Seal(reply.dump());
}

void Receive(QWebSocket& client, const std::string& text) {
  const auto frame = SocketIoFrame::Parse(text);
  if (!frame) return;
  if (frame->Type == Kind::Connect) Send(client, {.Type = Kind::Connect, .SessionId = NewId()});
  // Kinds other than Connect and Event pass without an answer.
  if (frame->Type != Kind::Event) return;
  if (const auto reply = Answer(frame->Event, frame->Argument)) {
    Send(client, {.Type = Kind::Event, .Event = frame->Event + SocketType::CallBack, .Argument = *reply});
  } else {
    Log::Error("本地服务器拒绝了一条无效的请求");
  }
}

}  // namespace

class LocalGameServer::Listener {
 public:
  Listener() {
    // No port is given, so Qt picks a free one, which Port can report once listening has
    // succeeded.
    if (!server_.listen(QHostAddress::LocalHost)) {
      throw StartFailure("The local game server cannot listen: " + server_.errorString().toStdString());
    }
    QObject::connect(&server_, &QWebSocketServer::newConnection, &clients_, [this] {
      while (QWebSocket* client = server_.nextPendingConnection()) Welcome(*client);
    });
  }

  int Port() const { return server_.serverPort(); }
  const std::string& Secret() const { return secret_; }

 private:
  // The game's client sends no Origin; a browser always does.
  bool IsOurGame(const QWebSocket& client) const {
    const QUrlQuery query(client.requestUrl());
    return client.origin().isEmpty() && query.queryItemValue(kRunItem).toStdString() == secret_;
  }

  void Welcome(QWebSocket& client) {
    client.setParent(&clients_);
    if (!IsOurGame(client)) {
      Log::Error("本地服务器拒绝了一个外来的连接");
      client.close(QWebSocketProtocol::CloseCodePolicyViolated);
      client.deleteLater();
      return;
    }
    client.setMaxAllowedIncomingMessageSize(SocketIoFrame::kLongestText);
    client.setMaxAllowedIncomingFrameSize(SocketIoFrame::kLongestText);
    // Deletion waits for the event loop, since the socket is still busy sending this very signal.
    QObject::connect(&client, &QWebSocket::disconnected, &clients_, [&client] { client.deleteLater(); });
    QObject::connect(&client, &QWebSocket::textMessageReceived, &clients_, [&client](const QString& text) {
      Guarded([&] { Receive(client, text.toStdString()); });
    });

    // As a child of the client the timer dies with it, so its captured reference is not used after
    // the socket is gone.
    auto* heartbeat = new QTimer(&client);
    heartbeat->callOnTimeout([&client] { Send(client, {.Type = Kind::Ping}); });
    heartbeat->start(kPingInterval);
    Send(client, {.Type = Kind::Open,
                  .SessionId = NewId(),
                  .PingInterval = kPingInterval,
                  .PingTimeout = kPingTimeout});
  }

  const std::string secret_ = NewId();
  QWebSocketServer server_{"wuguan", QWebSocketServer::NonSecureMode};
  // Declared last and so destroyed first, which ends the connections while the server still
  // exists.
  QObject clients_;  // owns the open connections
};

LocalGameServer::LocalGameServer() : listener_(std::make_unique<Listener>()) {}

// Defined here because unique_ptr needs the complete Listener to delete it.
LocalGameServer::~LocalGameServer() = default;

std::string LocalGameServer::Url() const {
  return "ws://127.0.0.1:" + std::to_string(listener_->Port()) + "/socket.io/?" + kRunItem + "=" +
         listener_->Secret();
}

}  // namespace wuguan
