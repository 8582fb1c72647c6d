// The game clock against wrong readings: replies that answer nothing, replays, a far date, a device clock
// set a year ahead.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "combat/forge/Casting.h"
#include "disciples/travel/TravelSystem.h"
#include "frame/data/DataManager.h"
#include "frame/data/EquipmentData.h"
#include "frame/kit/TimerSystem.h"
#include "hall/temple/FarmPlot.h"
#include "hall/temple/WineVat.h"
#include "online/connection/MSGInfo.h"
#include "online/connection/SocketSystem.h"
#include "persistence/SaveSystem.h"
#include "support/Facilities.h"
#include "support/TestDisciple.h"
#include "support/TestRanger.h"
#include "support/TestRun.h"
#include "tables/equipment/PropertyEquipment.h"
#include "tables/equipment/PropertyEquipmentFrom.h"
#include "tables/insight/PropertyZhenYi.h"
#include "tables/temple/PropertyWine.h"

namespace wuguan {
namespace {

using Json = nlohmann::ordered_json;

// Nobody is expected to answer at this address. The tests hand sealed frames straight to OnLogin
// and OnMessage instead.
constexpr char kNowhere[] = "ws://127.0.0.1:1/socket.io/";
constexpr double kDay = 86400;
constexpr double kYear = 365 * kDay;
// Midnight UTC at the start of 31 December 9999.
constexpr std::int64_t kLastDayOf9999 = 253'402'214'400;

// The date goes out in milliseconds, as the server sends it, while the tests count in seconds.
std::string Login(const std::string& uuid, std::int64_t seconds) {
  return Json{{"uuid", uuid},
              {"data", {{"user", {{"id", "7"}, {"userId", "abc"}, {"username", "馆主"}}}}},
              {"dateTime", seconds * 1000}}
      .dump();
}

// Without a uuid the key is left out altogether, which makes a reply that does not say which
// request it answers.
std::string Clock(std::int64_t seconds, std::optional<std::string> uuid = std::nullopt) {
  Json reply{{"code", 1}, {"actionId", 0}, {"data", Json::object()}, {"dateTime", seconds * 1000}};
  if (uuid) reply["uuid"] = *uuid;
  return reply.dump();
}

class ServerClockTest : public testing::Test {
 protected:
  // A clock reading, as the answer to a clock request that was outstanding.
  void Reading(std::int64_t seconds) {
    // Without this entry the reply would count as one that nobody asked for and be dropped. Its
    // uuid need not match, because the reply names none.
    socket.Requests().Sent("messageBack", "clock");
    socket.OnMessage(secrets.Seal(Clock(seconds)));
  }
  // What the reset ticker does every minute.
  static void Tick() { SaveSystem().Refresh(); }
  // Drops the fraction, so that the running clock can be compared with whole seconds.
  static std::int64_t Now() { return static_cast<std::int64_t>(TimerSystem::GetTime()); }
  // Uses up one attraction; the daily reset gives them back.
  static void UseAnAttraction() { SaveSystem().SaveOthersAttractGuestDeduct(); }
  // A fresh day has 6 attractions. Once UseAnAttraction has taken one, only a reset can bring the
  // number back to 6.
  static bool ResetSince() { return SaveSystem().LoadOthers().AttractGuest == 6; }
  void StartEverythingUnder(const std::function<void()>& wrongClock, const std::function<void()>& rightClock);
  // A start time later than now would make a wait longer than its own length, so each of the
  // stored times must be at or before the clock. Two of them are stored as text and need
  // converting.
  static bool StoredTimesBehindTheClock() {
    const SaveSystem saves;
    const double now = TimerSystem::GetTime();
    return std::stod(saves.LoadTime().LastSaveTime) <= now && std::stod(saves.LoadTime().StartTime) <= now &&
           saves.LoadCurrency().JubaopengStartTime <= now && saves.LoadMine().HangUpStartTime <= now &&
           saves.LoadMine().CastStartTime <= now;
  }

  // The run is declared first, because the secrets and the socket read the settings it sets up,
  // and it is destroyed after them.
  TestRun run;
  MSGInfo secrets = MSGInfo::FromSettings();
  SocketSystem socket{kNowhere};
};

TEST_F(ServerClockTest, AReplyIsTakenOnlyWhileTheRequestThatItAnswersIsOutstandingAndOnce) {
  const auto start = static_cast<std::int64_t>(TestRun::kStartTime);
  // The field outstanding lists what was asked before the reply comes, and taken says whether the
  // reply may move the clock.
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
    // A new socket for each case, so that requests left unanswered in one do not let a reply
    // through in the next.
    SocketSystem fresh(kNowhere);
    for (const auto& [event, uuid] : test.outstanding) fresh.Requests().Sent(event, uuid);
    const std::string frame = secrets.Seal(test.reply);
    test.login ? fresh.OnLogin(frame) : fresh.OnMessage(frame);
    // Each reply is dated 60 seconds after the start, so the clock itself shows whether it was
    // taken.
    EXPECT_EQ(Now() == start + 60, test.taken) << test.what;
    // A refused reply must leave its request waiting. With "u1" outstanding and an answer for "u2"
    // the socket still waits; with nothing outstanding it never did.
    EXPECT_EQ(fresh.AwaitingReply(), !test.taken && !test.outstanding.empty()) << test.what;

    // Taken once: the same frame again changes nothing.
    TimerSystem::Intance().SetTime(start);
    test.login ? fresh.OnLogin(frame) : fresh.OnMessage(frame);
    // The clock was put back to the start, so a frame taken a second time would show as 60
    // seconds.
    EXPECT_EQ(Now(), start) << test.what;
  }
}

TEST_F(ServerClockTest, AReadingDatedInTheYear9999NeitherFreezesNorRepeatsTheDailyReset) {
  // Making a SaveSystem runs the reset that is due today. Otherwise that reset would come later
  // and give back the attraction used next.
  SaveSystem();
  UseAnAttraction();
  Reading(kLastDayOf9999);
  // Held back: the clock runs on, but is not believed.
  EXPECT_EQ(Now(), static_cast<std::int64_t>(TestRun::kStartTime));
  EXPECT_FALSE(TimerSystem::Intance().Trusted());
  // What a claim of the treasure bowl writes meanwhile.
  SaveSystem().SaveCurrencyJuBaoPeng(TimerSystem::GetTime());
  // A reset here would mean that the far date had been taken for a new day.
  Tick();
  EXPECT_FALSE(ResetSince());

  // The right time returns and agrees with the clock as it ran.
  Reading(static_cast<std::int64_t>(TestRun::kStartTime) + 120);
  EXPECT_TRUE(TimerSystem::Intance().Trusted());
  EXPECT_EQ(Now(), static_cast<std::int64_t>(TestRun::kStartTime) + 120);
  // The bowl's time was written while the far reading was held back. It too must not lie ahead of
  // the clock now.
  EXPECT_TRUE(StoredTimesBehindTheClock());
  Tick();
  EXPECT_FALSE(ResetSince());

  run.Skip(kDay);
  Reading(Now());
  // The reset is there without a call to Tick. The next one, on the same day, must not give the
  // attraction back again.
  EXPECT_TRUE(ResetSince());
  UseAnAttraction();
  Tick();
  EXPECT_FALSE(ResetSince());
}

TEST_F(ServerClockTest, ADeviceClockAYearAheadGivesNoResetAndTheServerPutsItRight) {
  SaveSystem();
  UseAnAttraction();
  // Must be cleared before the restart, so that the run comes up with a device clock that is not
  // yet believed.
  run.authoritativeClock = false;
  run.Restart(kYear);
  // Takes the place of the fixture's socket, which was made before the restart.
  SocketSystem device(kNowhere);
  // A year has gone by on the device, but days are not counted on a clock that is not believed.
  EXPECT_FALSE(ResetSince());

  const auto serverTime = static_cast<std::int64_t>(TestRun::kStartTime) + 3600;
  device.Requests().Sent("loginBack", "u");
  // The server is almost a year behind the device. A single reading so far off is not believed,
  // even from a login that was asked for.
  device.OnLogin(secrets.Seal(Login("u", serverTime)));
  EXPECT_FALSE(TimerSystem::Intance().Trusted());
  device.Requests().Sent("messageBack", "c");
  // The second reading is one second after the first and agrees with it, so the two together
  // outweigh the device.
  device.OnMessage(secrets.Seal(Clock(serverTime + 1)));
  EXPECT_TRUE(TimerSystem::Intance().Trusted());
  EXPECT_EQ(Now(), serverTime + 1);
  EXPECT_FALSE(ResetSince());

  // Now that the clock is believed, a day that really passes does bring the reset.
  run.Skip(kDay);
  Tick();
  EXPECT_TRUE(ResetSince());
}

TEST_F(ServerClockTest, TimesThatAWrongClockLeftAheadAreBroughtBackOnceTheClockIsBelieved) {
  const SaveSystem saves;
  UseAnAttraction();
  // Whole seconds as text, the form in which TimeSave holds its times.
  const std::string yearAhead = std::to_string(static_cast<std::int64_t>(TestRun::kStartTime + kYear));
  TimeSave time = saves.LoadTime();
  time.LastSaveTime = time.StartTime = yearAhead;
  // A year ahead is 365 / 7, or 52 whole weeks, so this is the count that the wrong clock would
  // have left.
  time.WeekNum = 52;
  saves.SaveTime(time);
  saves.SaveCurrencyJuBaoPeng(TestRun::kStartTime + kYear);
  MineSave mine = saves.LoadMine();
  mine.HangUpStartTime = mine.CastStartTime = TestRun::kStartTime + kYear;
  // Hang-up time gathered under the wrong clock; it must be gone once the clock is believed.
  mine.HangUpAddTime = 9;
  saves.SaveMine(mine);

  // The reading equals the running clock, so no time passes. What follows comes only from the
  // clock being believed.
  Reading(Now());
  EXPECT_TRUE(StoredTimesBehindTheClock());
  EXPECT_EQ(saves.LoadMine().HangUpAddTime, 0);
  // Bringing the times back must not look like a new day.
  EXPECT_FALSE(ResetSince());

  // The next day has its reset, and the next week its weekly one, counted from now.
  run.Skip(kDay);
  Reading(Now());
  EXPECT_TRUE(ResetSince());
  // Taken after the repair, so the next check asks for one more week counted from now, not for a
  // jump that makes up for the 52.
  const auto weekly = saves.LoadTime().WeekNum;
  run.Skip(7 * kDay);
  Reading(Now());
  EXPECT_EQ(saves.LoadTime().WeekNum, weekly + 1);
}

// Sets everything going that a player can while the clock is wrong, then puts it right: each ends within its
// own length from then and gives once.
void ServerClockTest::StartEverythingUnder(const std::function<void()>& wrongClock,
                                           const std::function<void()>& rightClock) {
  // Today's reset is done, so that none runs when the clock is put right.
  SaveSystem();
  wrongClock();
  // A failed ASSERT leaves only this helper. The tests call it as their last step, so nothing runs
  // on with a half-made state.
  ASSERT_FALSE(TimerSystem::Intance().Trusted());
  const auto& plotLevel = Facility(4051);
  const auto& vatLevel = Facility(4011);
  Furnish({4051, 4011});
  const PropertyWine& wine = *PropertyWineManager::Load().At(0);
  const std::string card = Stored(4001);
  // The longest to cast, so that it is still under way when the right time returns.
  const std::string piece = std::ranges::max(
      PropertyEquipmentFromManager::Load().GetEquipmentList(), {}, [](const std::string& id) {
        // An id without a row counts as 0 seconds, so it loses to a piece that takes time.
        const PropertyEquipment* row = PropertyEquipmentType{id}.GetEquipment();
        return row ? row->GetDuration() : 0;
      });
  // Money and the exact materials of the recipe, so that the cast below is not refused for want of
  // either.
  DataManager().AddProperty(PropertyPropertyType::YuanBao, 10'000);
  DataManager().AddMine(Casting::Recipe(piece));
  Disciple& disciple = AddTestDisciple();
  // These objects are gone at the end of their statements. What they started lives on only in the
  // save, from which the plot and the vat are built again further down.
  FarmPlot(1, "", plotLevel);
  WineVat(1, "", "", vatLevel).SupplyAndBrew(wine);
  disciple.DoAfterInGame(false);  // the first luck, and the day's travels
  ASSERT_TRUE(disciple.StartYouLi());
  disciple.AddZhenyiLearn(card);
  // No value means that the cast was not refused.
  ASSERT_EQ(Casting::Cast(piece), std::nullopt);
  IRanger& ranger = HireForFree(RangerId::DuGuYi);

  rightClock();
  ASSERT_TRUE(TimerSystem::Intance().Trusted());
  // As the temple is built again.
  FarmPlot plot(1, SaveSystem().LoadOthers().FarmlandTime(1), plotLevel);
  WineVat vat(1, SaveSystem().LoadOthers().MakeWineTime(1), SaveSystem().LoadOthers().MakeWineID(1),
              vatLevel);
  const double now = TimerSystem::GetTime();
  // The times of the disciple's luck and the ranger's trick were also set under the wrong clock
  // and may not lie ahead of the right one.
  EXPECT_LE(std::stod(disciple.GetData().LuckyTime), now);
  EXPECT_LE(std::stod(ranger.Data().TimeTrick), now);

  const auto casting = Casting::Current();
  ASSERT_TRUE(casting);
  // A finished cast shows as one more piece of equipment, so the casting is followed by this
  // number.
  const auto castsOwned = [] { return EquipmentData().GetEquipment().size(); };
  const auto castsBefore = castsOwned();
  struct Case {
    const char* what;
    // The full length in seconds. The tables give brews and readings in minutes, hence the factor
    // of 60 below.
    double longest;
    std::function<double()> secondsLeft;
    // Takes what has ended; true when it gave something.
    std::function<bool()> take;
  };
  const std::vector<Case> cases{
      {"a crop", static_cast<double>(ExcelSystem::GetConstInt(ConstType::FarmTime)),
       [&] { return plot.SecondsLeft(); }, [&] { return !plot.Gather().empty(); }},
      {"a brew", wine.GetDuaration() * 60.0, [&] { return vat.SecondsLeft(); },
       [&] { return vat.MakeWineFinal().has_value(); }},
      {"a travel", ExcelSystem::GetConstFloat(ConstType::YouLiCostTime),
       [&] { return disciple.GetData().YouLiBackTime - TimerSystem::GetTime(); },
       [&] {
         // An ended travel first has to be moved on to Waiting, and only then can it be collected.
         // One that is still under way stays as it is and gives false.
         if (disciple.YLState() == Disciple::YouLiState::YouLi) disciple.HasYouLiFinal();
         if (disciple.YLState() != Disciple::YouLiState::Waiting) return false;
         TravelSystem::Collect(disciple.ID(), true);
         return true;
       }},
      {"a reading", PropertyZhenYiManager::Load().Find(card)->GetTime() * 60.0,
       [&] { return disciple.GetData().ZhenyiLearns.at(0).GetEndTime() - TimerSystem::GetTime(); },
       [&] { return disciple.GetData().ZhenyiLearns.at(0).GetZhenyiLearnType() == ZhenyiLearnType::Finish; }},
      {"a casting", casting->duration,
       [] { return Casting::Current() ? Casting::Current()->duration - Casting::Current()->elapsed : 0; },
       [&] {
         // RefreshCast hands over what is finished. The comparison is with the number owned
         // before, so it stays true once the piece has arrived.
         EquipmentData().RefreshCast();
         return castsOwned() > castsBefore;
       }},
  };
  double longest = 0;
  for (const Case& test : cases) {
    // Above zero shows that putting the clock right did not end it early; the upper limit, with a
    // second to spare, shows that no part of the wrong date was added to its wait.
    EXPECT_GT(test.secondsLeft(), 0) << test.what;
    EXPECT_LE(test.secondsLeft(), test.longest + 1) << test.what;
    longest = std::max(longest, test.longest);
  }
  // Passes the longest of the five, so the shorter ones are over too.
  run.Skip(longest + 1);
  // A few steps of the game loop, so that what ends by itself can do so before it is taken.
  run.Run(0.1);
  for (const Case& test : cases) EXPECT_TRUE(test.take()) << test.what;
  // A crop is replanted and a travel set out again; neither gives before its time.
  const auto cast = castsOwned();
  // Only the first three can be asked again. A finished reading stays finished, and the casting's
  // answer stays true once its piece is owned, so the lines after this count the equipment
  // instead.
  for (const Case& test : {cases[0], cases[1], cases[2]}) EXPECT_FALSE(test.take()) << test.what;
  EquipmentData().RefreshCast();
  EXPECT_EQ(castsOwned(), cast);
}

TEST_F(ServerClockTest, WhatIsStartedUnderAReadingInTheYear9999EndsWithinItsOwnLengthAndGivesOnce) {
  StartEverythingUnder([&] { Reading(kLastDayOf9999); },
                       [&] {
                         // The second reading is dated one second after the first, so the two
                         // support each other against the far date.
                         Reading(static_cast<std::int64_t>(TestRun::kStartTime) + 120);
                         Reading(static_cast<std::int64_t>(TestRun::kStartTime) + 121);
                       });
}

TEST_F(ServerClockTest, WhatIsStartedUnderADeviceClockAYearAheadEndsWithinItsOwnLengthOnceTheServerSpeaks) {
  // An hour after the run's start, and so almost a year behind the device that the first step sets
  // up.
  const auto serverTime = static_cast<std::int64_t>(TestRun::kStartTime) + 3600;
  StartEverythingUnder(
      [&] {
        run.authoritativeClock = false;
        run.Restart(kYear);
      },
      [&] {
        // This socket lives only for the length of the step. The corrected clock and the repaired
        // times must hold without it.
        SocketSystem device(kNowhere);
        device.Requests().Sent("loginBack", "u");
        device.OnLogin(secrets.Seal(Login("u", serverTime)));
        device.Requests().Sent("messageBack", "c");
        device.OnMessage(secrets.Seal(Clock(serverTime + 1)));
      });
}

}  // namespace
}  // namespace wuguan
