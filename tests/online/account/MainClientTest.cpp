/*
 * Runs the account client against a loopback peer and checks its requests byte for byte and its
 * replies by the events, log lines and preferences they leave. Start points the settings at the
 * peer, restarts the run, puts in a key store if wanted, enables the client and accepts its call.
 * Until then lets platform events and game steps take turns until a condition holds. After each
 * test, TearDown searches the log and the data folder for the password.
 */
#include "online/account/MainClient.h"

#include <gmock/gmock.h>

#include "engine/system/Platform.h"
#include "engine/system/Preferences.h"
#include "frame/kit/EventCenter.h"
#include "online/account/AccountPeer.h"
#include "online/account/PasswordVault.h"
#include "online/account/UserManager.h"
#include "online/patch/FileHelper.h"
#include "persistence/SaveSystem.h"
#include "support/TestRun.h"

namespace wuguan {
namespace {

constexpr char kPassword[] = "open-sesame";

// Keeps the secret in the fixture's variable, so it outlives the store and is there for the next
// Start. Both handlers are called before Read or Write returns.
class MemoryKeyStore : public KeyStore {
 public:
  explicit MemoryKeyStore(std::optional<std::string>& secret) : secret_(secret) {}
  void Read(const std::string&, ReadHandler done) override { done(secret_); }
  void Write(const std::string&, const std::string& secret, WriteHandler done) override {
    secret_ = secret;
    done(true);
  }

 private:
  std::optional<std::string>& secret_;
};

class MainClientTest : public testing::Test {
 protected:
  void Start(bool withKeyStore = true) {
    // The port must be set before the client is enabled, or it would not call this peer.
    run.settings.Set("account_port", std::to_string(peer.port));
    run.Restart();
    if (withKeyStore) Runtime::Make<PasswordVault>(std::make_unique<MemoryKeyStore>(key));
    MainClient::Instance().OnEnable();
    ASSERT_TRUE(peer.Accept());
  }
  bool Until(const std::function<bool()>& done) {
    // The comma runs one fixed step and then yields done(), so the condition is looked at after
    // each step, for at most 20 seconds.
    return Platform::ProcessEventsUntil([&] { return run.Run(Loop::kFixedStep), done(); }, 20);
  }
  // Requests carry area 0, while the replies that the client accepts carry area 1.
  void ExpectRequest(int type, int command, const std::vector<std::string>& strings) {
    const std::string frame = AccountPeer::Frame(type, 0, command, strings);
    EXPECT_EQ(peer.Read(frame.size()), frame);
  }
  void LogIn() {
    // The client answers a successful login with a request of its own. It is read here, or it
    // would stand in front of the bytes that a later ExpectRequest reads.
    peer.Drip(AccountPeer::Frame(0, 1, 10, {"pine", kPassword}));
    ASSERT_TRUE(Until(UserManager::HasLogin));
    ExpectRequest(3, 3, {"pine", kPassword});
  }
  void TearDown() override {
    EXPECT_FALSE(run.log.Has(kPassword));
    for (const auto& file :
         FileHelper::GetAllChildFiles(run.data.Path(), "", FileHelper::SearchOption::AllDirectories)) {
      EXPECT_THAT(FileHelper::ReadTextFromFile(file), testing::Not(testing::HasSubstr(kPassword))) << file;
    }
  }

  // Members are destroyed in reverse order, so the run ends while the key that the store refers to
  // still exists.
  AccountPeer peer;
  std::optional<std::string> key;
  TestRun run;
};

TEST_F(MainClientTest, LogsInUploadsAndRemembersTheAccount) {
  Start();
  EXPECT_FALSE(peer.HasBytes());
  std::string events;
  EventCenter::AddListener(EventType::LoginSucceed, Lifetime::Forever(), [&] { events += 'L'; });
  EventCenter::AddListener(EventType::RefreshRecentTime, Lifetime::Forever(), [&] { events += 'R'; });
  UserManager::Login("pine", kPassword);
  ExpectRequest(0, 0, {"pine", kPassword});
  LogIn();

  UserManager::UploadData();
  ExpectRequest(3, 2, SaveSystem().GetAllData("pine", kPassword));
  peer.Send(AccountPeer::Frame(3, 1, 12, {"yesterday"}) + AccountPeer::Frame(3, 1, 10, {"today"}));
  // Both replies left in one send. "LR" can be seen on its own only if a step handles no more than
  // one of them.
  ASSERT_TRUE(Until([&] { return events == "LR"; })) << "one reply a frame";
  ASSERT_TRUE(Until([&] { return events == "LRR"; }));
  EXPECT_EQ(UserManager::RecentTime(), "today");

  // Settings, preferences and the key carry over, and Login is not called again: the request that
  // follows comes from the remembered account.
  Start();
  ExpectRequest(0, 0, {"pine", kPassword});
  MainClient::Instance().OnEnable();
  EXPECT_FALSE(peer.Accept(0)) << "a later scene uses the same connection";
}

TEST_F(MainClientTest, StrangeRepliesAreLoggedAndChangeNothing) {
  Start();
  // Each frame is wrong in one way: an unknown type, the wrong area, a login without its password,
  // a time reply without its text, and an unknown command.
  peer.Send(AccountPeer::Frame(9, 1, 10) + AccountPeer::Frame(0, 0, 10, {"pine", kPassword}) +
            AccountPeer::Frame(0, 1, 10, {"pine"}) + AccountPeer::Frame(3, 1, 10) +
            AccountPeer::Frame(3, 1, 13, {"pine", kPassword}));
  // The close comes after the frames in the stream, so once the client reports the loss it has had
  // the replies to deal with.
  peer.HangUp();
  ASSERT_TRUE(Until([] { return !MainClient::Instance().IsConnected(); }));
  for (const char* line : {"返回类型:9", "消息区域码:0", "返回指令：13"})
    EXPECT_TRUE(run.log.Has(line)) << line;
  EXPECT_FALSE(UserManager::HasLogin());
  EXPECT_EQ(UserManager::RecentTime(), std::nullopt);
  EXPECT_EQ(Preferences::Get(PreferenceKeyType::ID), std::nullopt);
}

TEST_F(MainClientTest, WhereNoKeyStoreAnswersThePasswordIsNotStored) {
  // The real key store code, cut off from the developer's own secrets.
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
  Start(/*withKeyStore=*/false);
  LogIn();
  ASSERT_TRUE(Until([&] { return run.log.Has("密码不会保存"); }));
  EXPECT_EQ(Preferences::Get(PreferenceKeyType::Mima), std::nullopt);
  Start(/*withKeyStore=*/false);
  // With no password kept, the restarted client has nothing to log in with and stays silent.
  EXPECT_FALSE(peer.HasBytes());
}

TEST_F(MainClientTest, AServerOutOfReachIsOnlyLogged) {
  // Nothing is expected to listen on port 1, so the connection is refused.
  run.settings.Set("account_port", "1");
  run.Restart();
  MainClient::Instance().OnEnable();
  UserManager::Login("pine", kPassword);
  EXPECT_FALSE(MainClient::Instance().IsConnected());
  EXPECT_TRUE(run.log.Has("连接失败"));
}

}  // namespace
}  // namespace wuguan
