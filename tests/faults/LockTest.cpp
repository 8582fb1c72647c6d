#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/system/FolderLock.h"
#include "engine/system/StartFailure.h"
#include "engine/system/TemporaryFolder.h"
#include "playtest/Playtest.h"

extern char** environ;

namespace wuguan {
namespace {

// The number of a process that has come and gone.
pid_t GoneProcess() {
  pid_t pid = 0;
  char program[] = "/bin/true";
  char* argv[] = {program, nullptr};
  if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) throw std::runtime_error("spawn");
  waitpid(pid, nullptr, 0);
  return pid;
}

// A copy of the game that died while it held its lock, or while it took or dropped it, leaves files that
// block no start. A copy that still plays keeps every other one out.
TEST(Lock, ADeadCopysLockBlocksNothingAndALiveOneKeepsOthersOut) {
  char host[256] = {};
  gethostname(host, sizeof host - 1);
  for (const bool removalMark : {false, true}) {
    SCOPED_TRACE(removalMark ? "with the mark of its removal" : "the lock alone");
    TemporaryFolder data;
    const pid_t gone = GoneProcess();
    std::ofstream(data.Path() / "running.lock") << gone << "\nwuguan\n" << host << "\n";
    if (removalMark)
      std::ofstream(data.Path() / "running.lock.rmlock") << gone << "\nwuguan\n" << host << "\n";
    Playtest play({.dataFolder = data.Path()});
    play.Enter();
  }

  TemporaryFolder data;
  const FolderLock live(data.Path());
  ASSERT_EQ(live.Result(), FolderLock::Outcome::Held);
  try {
    const Playtest other({.dataFolder = data.Path()});
    ADD_FAILURE() << "a second copy started";
  } catch (const StartFailure& failure) {
    EXPECT_THAT(failure.what(), testing::HasSubstr("already running"));
  }
}

}  // namespace
}  // namespace wuguan
