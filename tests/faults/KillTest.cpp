/*
 * Runs the game as a child process on a scratch data folder, kills it with SIGKILL after a random
 * delay, and then reads the records it left from the test's own process. One test kills a game
 * that already has a save, over and over on the same folder; the other kills a brand-new game in
 * its first start. Both end by running a script to its end, which must exit with status 0.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "engine/system/TemporaryFolder.h"
#include "faults/SaveFolder.h"
#include "playtest/Playtest.h"

extern char** environ;

namespace wuguan {
namespace {

// The game in a process of its own, playing a script with its output in a file.
class GameProcess {
 public:
  GameProcess(const fs::path& data, const fs::path& script, const fs::path& output, double now, int seed) {
    const std::string arguments[] = {PLAYTEST_PROGRAM,
                                     "--data",
                                     data.string(),
                                     "--now",
                                     std::to_string(static_cast<long long>(now)),
                                     "--seed",
                                     std::to_string(seed),
                                     script.string()};
    // The pointers lead into the strings of `arguments`, which must outlive the spawn; the closing
    // null ends the list.
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Standard error joins standard output after the file is opened, so both land in the same log.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // posix_spawn returns its error rather than setting errno, hence the system_error built from
    // the return value.
    const int error = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), argv[0]);
  }

  // The wait status.
  int Kill() {
    ::kill(pid_, SIGKILL);
    // Until this wait the child keeps its process number even if it has already ended, so the kill
    // cannot hit another process. The status then tells a kill from an exit of its own.
    return Wait();
  }
  int Wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    return status;
  }

 private:
  pid_t pid_ = 0;
};

// Empty when either record cannot be read, which is why the caller first asserts that the identity
// is not empty before comparing against it.
std::string Identity(const fs::path& data) {
  const auto user = ReadRecord<UserSave>(data);
  const auto time = ReadRecord<TimeSave>(data);
  return user && time ? user->userId.value_or("") + " since " + time->StartTime : "";
}

int KillsToRun() {
  const char* kills = std::getenv("WUGUAN_KILLS");
  return kills ? std::stoi(kills) : 12;
}

// The game is killed at random moments of its start and of its play. Each time every record is still there
// and readable, nothing was set aside as damaged, and the player is still the same player.
TEST(Kills, EveryRecordLoadsAfterTheGameIsKilledAtAnyMoment) {
  TemporaryFolder scratch;
  const fs::path data = scratch.Path() / "data", output = scratch.Path() / "output";
  const fs::path first = scratch.Path() / "first.play", again = scratch.Path() / "again.play";
  std::ofstream(first) << "skip-tutorial\nenter\nmonkey 100\n";
  std::ofstream(again) << "enter\nmonkey 1000000\n";
  const auto log = [&output] { return ReadWholeFile(output).value_or(""); };

  ASSERT_EQ(GameProcess(data, first, output, Playtest::Setup().now, 1).Wait(), 0) << log();
  const std::string identity = Identity(data);
  ASSERT_THAT(identity, testing::Not(testing::IsEmpty()));

  // Seeded with the number of kills, so runs with the same count draw the same delays, though
  // where in the game each one falls still varies.
  std::mt19937 chance(KillsToRun());
  for (int kill = 1; kill <= KillsToRun(); ++kill) {
    SCOPED_TRACE(kill);
    GameProcess game(data, again, output, SavedAt(data), kill + 1);
    // From 0 to 2499 ms, to reach both the start and the play; the script's million monkey steps
    // are there to outlast it.
    std::this_thread::sleep_for(std::chrono::milliseconds(chance() % 2500));
    const int status = game.Kill();
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game stopped by itself:\n" << log();
    ASSERT_THAT(UnreadableRecords(data), testing::IsEmpty());
    ASSERT_FALSE(fs::exists(data / "SaveDataDamaged"));
    ASSERT_EQ(Identity(data), identity);
  }
  // A short script this time, since the last run has to finish by itself.
  std::ofstream(again) << "enter\nmonkey 50\n";
  EXPECT_EQ(GameProcess(data, again, output, SavedAt(data), 1).Wait(), 0) << log();
}

// A new game killed during its first start, before every record has been written, starts again as new.
TEST(Kills, AFirstStartCutShortStartsAgain) {
  std::mt19937 chance(1);
  for (int kill = 1; kill <= 4; ++kill) {
    SCOPED_TRACE(kill);
    TemporaryFolder scratch;
    const fs::path data = scratch.Path() / "data", output = scratch.Path() / "output";
    const fs::path script = scratch.Path() / "first.play";
    std::ofstream(script) << "skip-tutorial\nenter\nmonkey 20\n";
    const double now = Playtest::Setup().now;
    GameProcess game(data, script, output, now, kill);
    std::this_thread::sleep_for(std::chrono::milliseconds(chance() % 1500));
    // The status is not checked: with only 20 monkey steps the game may end before the kill, and
    // the second start must work either way.
    game.Kill();
    ASSERT_EQ(GameProcess(data, script, output, now, kill).Wait(), 0) << *ReadWholeFile(output);
    EXPECT_THAT(UnreadableRecords(data), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace wuguan
