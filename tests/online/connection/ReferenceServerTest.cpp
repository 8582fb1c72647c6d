// The client against the reference socket.io server, with Node's own AES and MD5.
#include <gmock/gmock.h>

#include <QProcess>
#include <nlohmann/json.hpp>

#include "engine/system/Platform.h"
#include "frame/data/DataManager.h"
#include "frame/kit/TimerSystem.h"
#include "online/connection/MSGInfo.h"
#include "online/connection/SocketSystem.h"
#include "persistence/SaveSystem.h"
#include "support/SourceFolder.h"
#include "support/TestRun.h"

namespace wuguan {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

constexpr std::int64_t kServerTime = 1'900'000'000;
// Short delays, so that a lost server is found again within the limits of the tests.
constexpr SocketIoOptions kImpatient{.ReconnectionDelay = 20ms, .ReconnectionDelayMax = 100ms};

bool Until(const std::function<bool()>& done) { return Platform::ProcessEventsUntil(done, 30); }

// Runs the server script as a child process and reads its standard output. The first line is the
// port; each later one starts with a word such as "login", followed by what the server has to tell
// about it.
class ReferenceServer {
 public:
  // Port 0 lets the system choose. The extra 999 ms put the server just short of the next second,
  // so a client that rounds up instead of down shows a time one second too late.
  ReferenceServer(int port, std::int64_t seconds, const QStringList& errors = {}) {
    // Both sides take the secrets from the same settings, or neither could read the other's
    // messages.
    const MSGInfo secrets = MSGInfo::FromSettings();
    const auto script = SourceFolder() / "tests/online/connection/reference-server.mjs";
    // Only the error output is passed on to the test's own; standard output stays here to be read
    // as lines.
    node_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    node_.start("node", QStringList{script.c_str(), QString::number(port), secrets.AESKey.c_str(),
                                    secrets.AESIV.c_str(), secrets.PrivateKey.c_str(),
                                    QString::number(seconds * 1000 + 999)} +
                            errors);
    // Waits until the server has printed its port, so a client made after this finds it listening.
    // If Node does not start, the check fails after 30 seconds and the port is 0.
    EXPECT_TRUE(Until([this] { return node_.canReadLine(); }));
    port_ = node_.readLine().trimmed().toInt();
  }
  ~ReferenceServer() {
    node_.kill();
    // Waiting for the end makes sure the port is free again when the destructor returns, which a
    // test that reuses the port depends on.
    node_.waitForFinished();
  }

  int Port() const { return port_; }
  std::string Url() const { return fmt::format("ws://127.0.0.1:{}/socket.io/", port_); }

  // What followed `word` on the lines that the server has printed so far.
  std::vector<std::string> Lines(const std::string& word) {
    while (node_.canReadLine()) lines_.push_back(node_.readLine().toStdString());
    std::vector<std::string> found;
    for (const std::string& line : lines_) {
      if (line.starts_with(word)) found.push_back(line.substr(word.size()));
    }
    return found;
  }

  // The index counts the requests of one event from 0 since the server started. If the request
  // never comes, at() throws after the failed check.
  json Request(const std::string& event, std::size_t index) {
    EXPECT_TRUE(Until([&] { return Lines(event).size() > index; }));
    return json::parse(Lines(event).at(index));
  }

 private:
  QProcess node_;
  int port_ = 0;
  std::vector<std::string> lines_;
};

TEST(ReferenceServerTest, LogsInTakesTheClockLosesTheServerAndLogsInAgain) {
  TestRun run;
  // The optional lets the test stop the server with reset and start another with emplace while the
  // socket lives on.
  std::optional<ReferenceServer> server(std::in_place, 0, kServerTime);
  SocketSystem socket(server->Url(), kImpatient);
  ASSERT_TRUE(Until([&] { return socket.SocketState() == SocketState::LoginIn; }));
  // The server's clock is years from the device's: the connection asks again, and the second reading sets it.
  ASSERT_TRUE(Until([&] { return TimerSystem::Intance().Trusted(); }));
  EXPECT_EQ(TimerSystem::GetTime(), kServerTime);
  EXPECT_EQ(SaveSystem().LoadUser().username, "少馆主");
  // There is no user id before the first login. A missing key compares equal to null here as well.
  EXPECT_EQ(server->Request("login", 0)["userId"], nullptr);
  EXPECT_TRUE(Until([&] { return !server->Lines("heartbeats").empty(); }));

  // The server's time stands still, so after 50 skipped seconds the answer must turn the game
  // clock back to it.
  run.Skip(50);
  socket.GetTime();
  ASSERT_TRUE(Until([&] { return !socket.AwaitingReply(); }));
  EXPECT_EQ(TimerSystem::GetTime(), kServerTime);
  // Index 0 is the clock request that the connection made by itself after logging in.
  EXPECT_EQ(server->Request("message", 0)["actionId"], 0);

  // The socket keeps calling the old address, so the next server must get the same port.
  const int port = server->Port();
  server.reset();
  ASSERT_TRUE(Until([&] { return socket.SocketState() == SocketState::UnConnect; }));
  EXPECT_FALSE(socket.Connecting());
  // Without a connection the request is dropped, not queued: nothing is awaited now, and the new
  // server must see no message at the end.
  socket.GetTime();
  EXPECT_FALSE(socket.AwaitingReply());

  server.emplace(port, kServerTime + 60);
  ASSERT_TRUE(Until([&] { return socket.SocketState() == SocketState::LoginIn; }));
  // Sixty seconds is close enough to the running clock for the login alone to set it, so no second
  // reading is asked for.
  EXPECT_EQ(TimerSystem::GetTime(), kServerTime + 60);
  // The id that the first server gave out, made of its 1900000000 seconds and 999 ms, is sent back
  // at the next login.
  EXPECT_EQ(server->Request("login", 0)["userId"], "user-1900000000999");
  EXPECT_EQ(SaveSystem().LoadUser().userId, "user-1900000000999");
  EXPECT_THAT(server->Lines("message"), testing::IsEmpty());
}

TEST(ReferenceServerTest, KeepsTryingAClosedPortAndAnswersEachLoginErrorInItsWay) {
  TestRun run;
  // This server is gone at the end of the statement, which leaves a port that was free a moment
  // ago and that nobody listens on.
  const int port = ReferenceServer(0, kServerTime).Port();
  SocketSystem socket(fmt::format("ws://127.0.0.1:{}/socket.io/", port), kImpatient);
  EXPECT_FALSE(Platform::ProcessEventsUntil([&] { return socket.Manager().IsOpen(); }, 0.1));

  // 52 and 79 are each answered by one new login, and 77 by none.
  ReferenceServer server(port, kServerTime, {"52", "79", "77"});
  ASSERT_TRUE(Until([&] { return run.log.Has("错误号：77"); }));
  EXPECT_FALSE(socket.AwaitingReply());
  EXPECT_TRUE(socket.Connecting());
  EXPECT_EQ(socket.SocketState(), SocketState::ConnectNoLoginIn);
  EXPECT_EQ(socket.SocketError(), SocketError::ErrorVersion);
  EXPECT_EQ(SaveSystem().LoadUser().userId, std::nullopt);
  // The login after "wrong time" carries the time that came with the refusal.
  EXPECT_EQ(server.Request("login", 1)["dateTime"], kServerTime * 1000);

  // A message that reaches the server proves the connection still works after error 77, and gives
  // an unwanted fourth login time to show before the count.
  socket.GetTime();
  server.Request("message", 0);
  EXPECT_EQ(server.Lines("login").size(), 3u);
}

TEST(ReferenceServerTest, ALoginTurnedAwayWaitsLongerEachTimeAndSaysSoOncePerWait) {
  TestRun run;
  // A hundred refusals are more than the test can use up, so no login gets through.
  ReferenceServer server(0, kServerTime, QStringList(100, "79"));
  SocketSystem socket(server.Url(), kImpatient);
  ASSERT_TRUE(Until([&] { return server.Lines("login").size() == 1; }));
  // Logins at 0, 1 and 3 seconds; at once, there were thousands.
  Platform::ProcessEventsUntil([] { return false; }, 3.5);
  // The waits are 1, 2 and 4 seconds, so the fourth login would come at 7 seconds, well after the
  // 3.5 watched here. The third wait has begun, which is why there are three log lines.
  EXPECT_EQ(server.Lines("login").size(), 3u);
  EXPECT_EQ(run.log.Count("秒后重试"), 3);
  EXPECT_EQ(socket.SocketState(), SocketState::ConnectNoLoginIn);

  struct Case {
    int refusals;
    int seconds;
  };
  for (const auto [refusals, seconds] :
       {Case{1, 1}, Case{2, 2}, Case{3, 4}, Case{7, 64}, Case{8, 64}, Case{100000, 64}}) {
    // The delay doubles from one second, so refusal 3 waits 4 seconds, and stays at 64 from
    // refusal 7 on. The 100000 shows that a long row of refusals does not overflow the doubling.
    EXPECT_EQ(SocketSystem::LoginRetryDelay(refusals), std::chrono::seconds(seconds)) << refusals;
  }
}

TEST(ReferenceServerTest, TakesTheUploadAndDownloadRequests) {
  TestRun run;
  ReferenceServer server(0, kServerTime);
  SocketSystem socket(server.Url());
  ASSERT_TRUE(Until([&] { return !socket.Connecting() && !socket.AwaitingReply(); }));
  // The server's time lies years from the device's, so the clock asked once more before it believed it.
  const std::size_t clockRequests = server.Lines("message").size();
  EXPECT_EQ(clockRequests, 1u);
  DataManager().AddProperty(PropertyPropertyType::YuanBao, 12);
  socket.UploadProperty();
  socket.UploadFile();
  socket.DownLoadFile();

  // Counts from the first message after the clock's own request, so 0, 1 and 2 follow the order of
  // the three calls above.
  const auto rows = [&](std::size_t index) {
    return server.Request("message", clockRequests + index)["data"]["mainDataList"];
  };
  EXPECT_EQ(rows(0), R"([{"key":"YuanBaoNum","value":"12"},{"key":"Reputation","value":"0"}])"_json);
  EXPECT_EQ(rows(1), R"([{"key":"File","value":null},{"key":"YuanBaoNum","value":null},
                         {"key":"Reputation","value":null}])"_json);
  // Indexing creates what is missing as null, so this holds whether the list is null or left out.
  EXPECT_EQ(rows(2), nullptr);
}

}  // namespace
}  // namespace wuguan
