/*
 * Checks the reading and writing of Socket.IO frames, the delays between attempts, and a client's
 * life against a scripted local server. Server and client share one event loop, so each test waits
 * by processing events until a condition holds. The server greets every new connection with its
 * frames and speaks again only when a test tells it to, which lets the tests withhold a greeting,
 * leave out pings or send damaged frames.
 */
#include "engine/net/SocketIoClient.h"

#include <gmock/gmock.h>

#include <QWebSocket>
#include <QWebSocketServer>

#include "engine/net/SocketIoFrame.h"
#include "engine/system/Platform.h"
#include "support/LogCapture.h"
#include "support/Mutate.h"

namespace wuguan {
namespace {

using namespace std::chrono_literals;
using Kind = SocketIoFrame::Kind;

constexpr char kHandshake[] = R"(0{"sid":"s","upgrades":[],"pingInterval":25000,"pingTimeout":20000})";

bool Until(const std::function<bool()>& done) { return Platform::ProcessEventsUntil(done, 20); }

// A WebSocket server that greets each connection with the given frames, and then says nothing of itself.
class ScriptedServer {
 public:
  explicit ScriptedServer(std::vector<std::string> greeting) {
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
    QObject::connect(&server_, &QWebSocketServer::newConnection, [this, greeting] {
      // Sending goes to the newest connection. The pointer stays valid as the vector grows,
      // because the vector owns the sockets through pointers.
      latest_ = clients_.emplace_back(server_.nextPendingConnection()).get();
      ++connections;
      for (const std::string& frame : greeting) Send(frame);
    });
  }

  std::string Url() const { return fmt::format("ws://127.0.0.1:{}/socket.io/", server_.serverPort()); }
  // Needs a connection first: latest_ is null until one has come in.
  void Send(const std::string& frame) { latest_->sendTextMessage(QString::fromStdString(frame)); }

  int connections = 0;

 private:
  QWebSocketServer server_{"", QWebSocketServer::NonSecureMode};
  // Declared after the server and so destroyed before it. The sockets are its children in Qt, and
  // it would otherwise delete them before their owners here do.
  std::vector<std::unique_ptr<QWebSocket>> clients_;
  QWebSocket* latest_ = nullptr;
};

TEST(SocketIoFrameTest, ReadsEventsAndRefusesWhatItDoesNotSpeak) {
  const SocketIoFrame event{.Type = Kind::Event, .Event = "say", .Argument = "\"馆\""};
  EXPECT_EQ(event.Text(), R"(42["say","\"馆\""])");
  EXPECT_EQ(SocketIoFrame::Parse(event.Text()), event);
  // The acknowledgement number 17 and the third element are passed over, leaving the same event as
  // above.
  EXPECT_EQ(SocketIoFrame::Parse(R"(4217["say","\"馆\"",3])"), event);

  for (const char* text :
       {"", "4", "42", "42[]", R"(42["say"])", R"(42["say",{}])", R"(42/admin,["say","x"])",
        R"(451-["say","x"])", "40/admin,{}", "0{}", R"(0{"pingInterval":-1,"pingTimeout":1})"}) {
    EXPECT_EQ(SocketIoFrame::Parse(text), std::nullopt) << text;
  }
  // Nesting this deep must be refused like other bad input, without exhausting the stack.
  EXPECT_EQ(SocketIoFrame::Parse("42" + std::string(100'000, '[') + std::string(100'000, ']')), std::nullopt);
}

TEST(SocketIoClientTest, WaitsLongerAfterEachFailureUpToFiveSeconds) {
  const SocketIoOptions options;
  EXPECT_EQ(options.DelayAfter(0, -1), 500ms);
  EXPECT_EQ(options.DelayAfter(0, 1), 1500ms);
  EXPECT_EQ(options.DelayAfter(2, 0), 4s);
  // The third delay is 4 s, and half as much again makes 6 s, which is cut to 5 s. The cap comes
  // after the random part, as the last case shows: half of a capped 5 s would be 2.5 s.
  EXPECT_EQ(options.DelayAfter(2, 1), 5s);
  EXPECT_EQ(options.DelayAfter(1'000'000, -1), 5s);
}

TEST(SocketIoClientTest, TriesAgainWhenTheServerNeverGreets) {
  ScriptedServer server({});
  SocketIoClient client(server.Url(), {.ReconnectionDelay = 5ms, .Timeout = 100ms});
  client.OnDisconnect([] { ADD_FAILURE() << "it was never connected"; });
  EXPECT_TRUE(Until([&] { return server.connections >= 2; }));
  EXPECT_FALSE(client.Emit("say", "x"));
}

TEST(SocketIoClientTest, DropsAServerThatStopsPingingAndComesBack) {
  // With 20 ms for both settings and no ping ever sent, the client soon gives the connection up.
  ScriptedServer server({R"(0{"pingInterval":20,"pingTimeout":20})", "40"});
  SocketIoClient client(server.Url(), {.ReconnectionDelay = 5ms});
  std::string history;
  client.OnConnect([&] { history += '+'; });
  client.OnDisconnect([&] { history += '-'; });
  ASSERT_TRUE(Until([&] { return history.size() >= 3; }));
  EXPECT_THAT(history, testing::StartsWith("+-+"));
}

TEST(SocketIoClientTest, OutlivesMutatedFramesAndAHandlerThatRaises) {
  LogCapture log;
  ScriptedServer server({kHandshake, "40"});
  SocketIoClient client(server.Url(), {.ReconnectionDelay = 1ms});
  bool heard = false;
  client.On("say", [](const std::string&) {});
  client.On("raise", [](const std::string&) { throw std::runtime_error("raised"); });
  client.On("end", [&](const std::string&) { heard = true; });
  const auto roundTrip = [&](const std::string& frame) {
    heard = false;
    const int connections = server.connections;
    server.Send(frame);
    // Frames arrive in order, so hearing this one proves that the client has dealt with the frame
    // before it.
    server.Send(R"(42["end",""])");
    // Some mutations are a farewell, after which the client must come back by itself.
    return Until([&] { return client.IsOpen() && (heard || server.connections > connections); });
  };
  ASSERT_TRUE(Until([&] { return client.IsOpen(); }));

  ASSERT_TRUE(roundTrip(R"(42["raise",""])"));
  EXPECT_EQ(log.TakeFaults().size(), 1u);

  // A fixed seed gives the same mutations on every run, so a failure can be repeated.
  std::mt19937 random(1);
  for (const char* frame :
       {kHandshake, R"(40{"sid":"s"})", R"(44{"message":"no"})", R"(421["say","\u9986"])"}) {
    for (int i = 0; i < 500; ++i) ASSERT_TRUE(roundTrip(Mutate(frame, random)));
  }
}

}  // namespace
}  // namespace wuguan
