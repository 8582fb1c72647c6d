// The game clock against wrong readings: replies that answer nothing, replays, a far date, a device clock
// set a year ahead.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "frame/kit/TimerSystem.h"
#include "online/connection/MSGInfo.h"
#include "online/connection/SocketSystem.h"
#include "persistence/SaveSystem.h"
#include "support/TestRun.h"

namespace wuguan {
namespace {

using Json = nlohmann::ordered_json;

constexpr char kNowhere[] = "ws://127.0.0.1:1/socket.io/";
constexpr double kDay = 86400;
constexpr double kYear = 365 * kDay;
constexpr std::int64_t kLastDayOf9999 = 253'402'214'400;

std::string Login(const std::string& uuid, std::int64_t seconds) {
  return Json{{"uuid", uuid},
              {"data", {{"user", {{"id", "7"}, {"userId", "abc"}, {"username", "馆主"}}}}},
              {"dateTime", seconds * 1000}}
      .dump();
}

std::string Clock(std::int64_t seconds, std::optional<std::string> uuid = std::nullopt) {
  Json reply{{"code", 1}, {"actionId", 0}, {"data", Json::object()}, {"dateTime", seconds * 1000}};
  if (uuid) reply["uuid"] = *uuid;
  return reply.dump();
}

class ServerClockTest : public testing::Test {
 protected:
  // A clock reading, as the answer to a clock request that was outstanding.
  void Reading(std::int64_t seconds) {
    socket.Requests().Sent("messageBack", "clock");
    socket.OnMessage(secrets.Seal(Clock(seconds)));
  }
  // What the reset ticker does every minute.
  static void Tick() { SaveSystem().Refresh(); }
  static std::int64_t Now() { return static_cast<std::int64_t>(TimerSystem::GetTime()); }
  // Uses up one attraction; the daily reset gives them back.
  static void UseAnAttraction() { SaveSystem().SaveOthersAttractGuestDeduct(); }
  static bool ResetSince() { return SaveSystem().LoadOthers().AttractGuest == 6; }
  static bool StoredTimesBehindTheClock() {
    const SaveSystem saves;
    const double now = TimerSystem::GetTime();
    return std::stod(saves.LoadTime().LastSaveTime) <= now && std::stod(saves.LoadTime().StartTime) <= now &&
           saves.LoadCurrency().JubaopengStartTime <= now && saves.LoadMine().HangUpStartTime <= now &&
           saves.LoadMine().CastStartTime <= now;
  }

  TestRun run;
  MSGInfo secrets = MSGInfo::FromSettings();
  SocketSystem socket{kNowhere};
};

TEST_F(ServerClockTest, AReplyIsTakenOnlyWhileTheRequestThatItAnswersIsOutstandingAndOnce) {
  const auto start = static_cast<std::int64_t>(TestRun::kStartTime);
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> outstanding;  // reply event, uuid
    bool login;
    std::string reply;
    bool taken;
  };
  for (const Case& test : std::vector<Case>{
           {"a login that was asked", {{"loginBack", "u1"}}, true, Login("u1", start + 60), true},
           {"a login that nobody asked for", {}, true, Login("u1", start + 60), false},
           {"the answer to another login", {{"loginBack", "u1"}}, true, Login("u2", start + 60), false},
           {"a login answer to a clock request",
            {{"messageBack", "u1"}},
            true,
            Login("u1", start + 60),
            false},
           {"a clock answer that names its request",
            {{"messageBack", "c1"}},
            false,
            Clock(start + 60, "c1"),
            true},
           {"a clock answer with another's uuid",
            {{"messageBack", "c1"}},
            false,
            Clock(start + 60, "c2"),
            false},
           {"a clock answer without uuid", {{"messageBack", "c1"}}, false, Clock(start + 60), true},
           {"a clock answer that nobody asked for", {}, false, Clock(start + 60), false},
           {"a clock answer to a login", {{"loginBack", "u1"}}, false, Clock(start + 60), false},
       }) {
    SocketSystem fresh(kNowhere);
    for (const auto& [event, uuid] : test.outstanding) fresh.Requests().Sent(event, uuid);
    const std::string frame = secrets.Seal(test.reply);
    test.login ? fresh.OnLogin(frame) : fresh.OnMessage(frame);
    EXPECT_EQ(Now() == start + 60, test.taken) << test.what;
    EXPECT_EQ(fresh.AwaitingReply(), !test.taken && !test.outstanding.empty()) << test.what;

    // Taken once: the same frame again changes nothing.
    TimerSystem::Intance().SetTime(start);
    test.login ? fresh.OnLogin(frame) : fresh.OnMessage(frame);
    EXPECT_EQ(Now(), start) << test.what;
  }
}

TEST_F(ServerClockTest, AReadingDatedInTheYear9999NeitherFreezesNorRepeatsTheDailyReset) {
  SaveSystem();
  UseAnAttraction();
  Reading(kLastDayOf9999);
  EXPECT_EQ(Now(), kLastDayOf9999);
  EXPECT_FALSE(TimerSystem::Intance().Trusted());
  // What a claim of the treasure bowl writes meanwhile.
  SaveSystem().SaveCurrencyJuBaoPeng(TimerSystem::GetTime());
  Tick();
  EXPECT_FALSE(ResetSince());

  // The right time returns; the first reading disagrees with the far one, and the next one confirms it.
  Reading(static_cast<std::int64_t>(TestRun::kStartTime) + 120);
  Reading(static_cast<std::int64_t>(TestRun::kStartTime) + 121);
  EXPECT_TRUE(TimerSystem::Intance().Trusted());
  EXPECT_TRUE(StoredTimesBehindTheClock());
  Tick();
  EXPECT_FALSE(ResetSince());

  run.Skip(kDay);
  Reading(Now());
  EXPECT_TRUE(ResetSince());
  UseAnAttraction();
  Tick();
  EXPECT_FALSE(ResetSince());
}

TEST_F(ServerClockTest, ADeviceClockAYearAheadGivesNoResetAndTheServerPutsItRight) {
  SaveSystem();
  UseAnAttraction();
  run.authoritativeClock = false;
  run.Restart(kYear);
  SocketSystem device(kNowhere);
  EXPECT_FALSE(ResetSince());

  const auto serverTime = static_cast<std::int64_t>(TestRun::kStartTime) + 3600;
  device.Requests().Sent("loginBack", "u");
  device.OnLogin(secrets.Seal(Login("u", serverTime)));
  EXPECT_FALSE(TimerSystem::Intance().Trusted());
  device.Requests().Sent("messageBack", "c");
  device.OnMessage(secrets.Seal(Clock(serverTime + 1)));
  EXPECT_TRUE(TimerSystem::Intance().Trusted());
  EXPECT_FALSE(ResetSince());

  run.Skip(kDay);
  Tick();
  EXPECT_TRUE(ResetSince());
}

TEST_F(ServerClockTest, TimesThatAWrongClockLeftAheadAreBroughtBackOnceTheClockIsBelieved) {
  const SaveSystem saves;
  UseAnAttraction();
  const std::string yearAhead = std::to_string(static_cast<std::int64_t>(TestRun::kStartTime + kYear));
  TimeSave time = saves.LoadTime();
  time.LastSaveTime = time.StartTime = yearAhead;
  time.WeekNum = 52;
  saves.SaveTime(time);
  saves.SaveCurrencyJuBaoPeng(TestRun::kStartTime + kYear);
  MineSave mine = saves.LoadMine();
  mine.HangUpStartTime = mine.CastStartTime = TestRun::kStartTime + kYear;
  mine.HangUpAddTime = 9;
  saves.SaveMine(mine);

  Reading(Now());
  EXPECT_TRUE(StoredTimesBehindTheClock());
  EXPECT_EQ(saves.LoadMine().HangUpAddTime, 0);
  EXPECT_FALSE(ResetSince());

  // The next day has its reset, and the next week its weekly one, counted from now.
  run.Skip(kDay);
  Reading(Now());
  EXPECT_TRUE(ResetSince());
  const auto weekly = saves.LoadTime().WeekNum;
  run.Skip(7 * kDay);
  Reading(Now());
  EXPECT_EQ(saves.LoadTime().WeekNum, weekly + 1);
}

}  // namespace
}  // namespace wuguan
