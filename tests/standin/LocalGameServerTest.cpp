#include "standin/LocalGameServer.h"

#include <gmock/gmock.h>

#include "engine/system/Platform.h"
#include "frame/kit/TimerSystem.h"
#include "online/connection/MSGInfo.h"
#include "online/connection/SocketSystem.h"
#include "persistence/SaveSystem.h"
#include "support/TestRun.h"

namespace wuguan {
namespace {

bool Until(const std::function<bool()>& done) { return Platform::ProcessEventsUntil(done, 20); }

SocketSystem& LogIn() {
  auto& socket = Runtime::Make<SocketSystem>(Runtime::State<LocalGameServer>().Url());
  EXPECT_TRUE(Until([&] { return socket.SocketState() == SocketState::LoginIn; }));
  return socket;
}

TEST(LocalGameServerTest, MintsOneIdentityAndTellsTheSimulatedTimeAcrossRestarts) {
  TestRun run;
  LogIn();
  const auto userId = SaveSystem().LoadUser().userId;
  ASSERT_THAT(userId, testing::Optional(testing::Not("")));

  run.Restart(3600);
  SocketSystem& socket = LogIn();
  EXPECT_EQ(SaveSystem().LoadUser().userId, userId);

  run.Skip(100);
  TimerSystem::Intance().SetTime(0);
  socket.GetTime();
  EXPECT_TRUE(socket.AwaitingReply());
  ASSERT_TRUE(Until([&] { return !socket.AwaitingReply(); }));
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
  forger.PrivateKey = "guessed";
  client.Emit("login", forger.Seal(request.ToJson()));
  client.Emit("message", request.GetMessage());
  ASSERT_TRUE(Until([&] { return !answered.empty(); }));
  EXPECT_THAT(answered, testing::ElementsAre("message"));
}

}  // namespace
}  // namespace wuguan
