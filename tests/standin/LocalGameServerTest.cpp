/*
 * Runs the local game server against real web sockets, from the game's own SocketSystem down to
 * hand-written frames. Replies arrive only while events are processed, so the tests wait through
 * Until and then look at what was heard. Where silence is the expected result, something else is
 * awaited first, so that an unwanted answer would have had its chance to come.
 */
#include "standin/LocalGameServer.h"

#include <gmock/gmock.h>

#include <QWebSocket>

#include "engine/net/SocketIoFrame.h"
#include "engine/system/Platform.h"
#include "frame/kit/TimerSystem.h"
#include "online/connection/MSGInfo.h"
#include "online/connection/SocketSystem.h"
#include "persistence/SaveSystem.h"
#include "support/TestRun.h"

namespace wuguan {
namespace {

// Gives false if the condition has not come true within 20, so callers must check the result.
bool Until(const std::function<bool()>& done) { return Platform::ProcessEventsUntil(done, 20); }

// Must be called again after each Restart, as the socket belongs to the run in which it was made.
SocketSystem& LogIn() {
  auto& socket = Runtime::Make<SocketSystem>(Runtime::State<LocalGameServer>().Url());
  EXPECT_TRUE(Until([&] { return socket.SocketState() == SocketState::LoginIn; }));
  return socket;
}

TEST(LocalGameServerTest, MintsOneIdentityAndTellsTheSimulatedTimeAcrossRestarts) {
  TestRun run;
  LogIn();
  const auto userId = SaveSystem().LoadUser().userId;
  // Checked for being present and not empty, as otherwise two missing identities would count as
  // the same one below.
  ASSERT_THAT(userId, testing::Optional(testing::Not("")));

  run.Restart(3600);
  SocketSystem& socket = LogIn();
  EXPECT_EQ(SaveSystem().LoadUser().userId, userId);

  run.Skip(100);
  // With the clock put to 0, the right time can come only from the server's reply.
  TimerSystem::Intance().SetTime(0);
  socket.GetTime();
  EXPECT_TRUE(socket.AwaitingReply());
  ASSERT_TRUE(Until([&] { return !socket.AwaitingReply(); }));
  // The restart passed 3600 and the skip 100, which makes 3700 since the start.
  EXPECT_EQ(TimerSystem::GetTime(), TestRun::kStartTime + 3700);

  // A run may end with a request on its way.
  socket.GetTime();
  run.Restart();
  LogIn();
}

TEST(LocalGameServerTest, DoesNotAnswerARequestWithAWrongSignature) {
  TestRun run;
  const LocalGameServer server;
  SocketIoClient client(server.Url());
  std::vector<std::string> answered;
  client.On("loginBack", [&](const std::string&) { answered.push_back("login"); });
  client.On("messageBack", [&](const std::string&) { answered.push_back("message"); });
  ASSERT_TRUE(Until([&] { return client.IsOpen(); }));

  const MSGModel request(1, 1, MSGData());
  MSGInfo forger = MSGInfo::FromSettings();
  // Everything but the key stays as in the settings, so the signature alone can be the cause of
  // the silence.
  forger.PrivateKey = "guessed";
  client.Emit("login", forger.Seal(request.ToJson()));
  // Sent second on purpose: once this one is answered, an answer to the login before it would
  // already be in the list.
  client.Emit("message", request.GetMessage());
  ASSERT_TRUE(Until([&] { return !answered.empty(); }));
  EXPECT_THAT(answered, testing::ElementsAre("message"));
}

// A raw connection, which says what a real client would not.
struct RawClient {
  explicit RawClient(const std::string& url, const QString& origin = QString()) : socket(origin) {
    // Connected before the socket opens, so that the server's first message is not missed.
    QObject::connect(&socket, &QWebSocket::textMessageReceived,
                     [this](const QString& text) { heard.push_back(text.toStdString()); });
    // An address that already carries a query goes on with "&", a bare one starts its query with
    // "?". Both then ask for version 4 of the protocol over a web socket.
    socket.open(QUrl(QString::fromStdString(url + (url.find('?') == std::string::npos ? "?" : "&") +
                                            "EIO=4&transport=websocket")));
  }
  void Say(const std::string& text) { socket.sendTextMessage(QString::fromStdString(text)); }
  bool Heard(std::string_view start) const {
    return std::ranges::any_of(heard, [&](const std::string& text) { return text.starts_with(start); });
  }

  QWebSocket socket;
  std::vector<std::string> heard;
};

// Only the game that started the server knows the secret in its address, and the game's client sends no
// Origin, as a web page in a browser always does.
TEST(LocalGameServerTest, AnswersOnlyTheGameThatStartedIt) {
  TestRun run;
  const LocalGameServer server;
  const std::string url = server.Url();
  // Cutting at the "?" leaves the same address without its secret.
  const std::string withoutSecret = url.substr(0, url.find('?'));
  RawClient stranger(withoutSecret);
  RawClient page(url, "http://example.com");
  RawClient game(url);
  // "0{" begins the packet with which the server opens a session.
  ASSERT_TRUE(Until([&] { return game.Heard("0{"); }));
  // The condition never holds, so the full 0.5 passes and gives the other two connections time to
  // be answered.
  Platform::ProcessEventsUntil([] { return false; }, 0.5);
  EXPECT_FALSE(stranger.Heard("0"));
  EXPECT_FALSE(page.Heard("0"));
  EXPECT_TRUE(run.log.Has("本地服务器拒绝了一个外来的连接"));
}

// A frame nested far deeper than any request is refused before it is parsed, and the server answers the
// next request as before.
TEST(LocalGameServerTest, OutlivesAFrameNestedTooDeep) {
  TestRun run;
  const LocalGameServer server;
  RawClient game(server.Url());
  ASSERT_TRUE(Until([&] { return game.Heard("0{"); }));
  // Joins the default namespace, which has to come before any event.
  game.Say("40");
  constexpr int kDepth = 100'000;
  // The brackets balance, 100,000 each way, so the depth is all that is wrong with this frame.
  game.Say(R"(42["login","x",{"a":)" + std::string(kDepth, '[') + std::string(kDepth, ']') + R"(,"b":1}])");
  const MSGModel request(1, 1, MSGData());
  game.Say(
      SocketIoFrame{.Type = SocketIoFrame::Kind::Event, .Event = "login", .Argument = request.GetMessage()}
          .Text());
  // The reply comes over the same connection, which shows that the refusal did not close it.
  EXPECT_TRUE(Until([&] { return game.Heard(R"(42["loginBack")"); }));
  EXPECT_TRUE(run.log.Has("拒收"));
}

}  // namespace
}  // namespace wuguan
