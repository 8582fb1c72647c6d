/*
 * Checks the helpers beneath the patcher one at a time: the first-run copy, the task runner, the
 * queue to the main thread, folder operations and the small text formats. Queued and periodic work
 * advances only while run.Run() is called, so the tests alternate between setting something up,
 * running a short time and looking at the result. File tests work in the folders of their own
 * TestRun.
 */
#include <gmock/gmock.h>

#include <thread>

#include "online/patch/CVersion.h"
#include "online/patch/FileHelper.h"
#include "online/patch/Loom.h"
#include "online/patch/PathDef.h"
#include "online/patch/TaskManager.h"
#include "online/patch/Test.h"
#include "online/patch/UpdateTaskBase.h"
#include "online/patch/Util.h"
#include "persistence/SaveSystem.h"
#include "support/TestRun.h"

namespace wuguan {
namespace {

using FileHelper::SearchOption;

TEST(FirstRunCopyTest, IsMarkedDoneOnlyWhenEveryFileIsThereAndThenNeverRunsAgain) {
  TestRun run;
  // A new component for each attempt, as on a new start; the result is the flag read back from the
  // save.
  const auto copy = [&] {
    wuguan::Test component;
    component.Start();
    run.Run(0.1);
    return SaveSystem().LoadOthers().SteamingToSandBox;
  };
  const auto update = PathDef::Get().Update;
  // A folder where a file should go makes that one copy fail, and the flag must then stay unset.
  FileHelper::CreateDirectory(update / "tables.rcc.manifest");
  EXPECT_FALSE(copy());

  FileHelper::DeleteDirectory(update / "tables.rcc.manifest");
  EXPECT_TRUE(copy());
  EXPECT_TRUE(FileHelper::ReadBytesFromFile(update / "tables.rcc").value() ==
              FileHelper::ReadBytesFromFile(PathDef::Get().StreamingAssets / "tables.rcc"));
  EXPECT_TRUE(FileHelper::IsFileExist(update / "asset_bindle_config.bin"));

  // With the flag set, even a missing folder isn't filled again: the flag decides, not what is on
  // disk.
  FileHelper::DeleteDirectory(update);
  copy();
  EXPECT_FALSE(FileHelper::IsDirectoryExist(update));
}

TEST(PatchToolsTest, ATaskCanBePausedAndStoppedAndAnEmptyQueueIsDoneAtOnce) {
  TestRun run;
  TaskManager& tasks = TaskManager::Instance();
  tasks.Init(Lifetime::Forever());
  int steps = 0;
  // Returning true keeps the task alive, so it runs until it is stopped. The first run makes two
  // steps and the paused one none, hence the 2 below.
  const int id = tasks.Create([&] { return ++steps > 0; });
  run.Run(0.04);
  tasks.Find(id)->Pause();
  run.Run(0.04);
  tasks.Find(id)->Unpause();
  tasks.StopTask(id);

  struct : UpdateTaskBase {
    void OnWorkProgress(float value) override { progress = value; }
    void OnWorkDone() override { ++done; }
    float progress = 0;
    int done = 0;
  } runner;
  // With no work queued, progress still goes to 1 and the end is reported exactly once.
  runner.StartWork();
  run.Run(0.1);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(tasks.Find(id), nullptr);
  EXPECT_EQ(std::tie(runner.progress, runner.done), std::tuple(1, 1));
}

TEST(PatchToolsTest, TheLoomRunsWhatOtherThreadsQueueOnTheMainThreadInOrder) {
  TestRun run;
  Loom& loom = Loom::Current();
  const auto main = std::this_thread::get_id();
  std::vector<int> ran;
  bool allOnMain = true;
  std::thread([&] {
    for (int i = 0; i < 100; ++i) {
      loom.QueueOnMainThread([&, i] {
        allOnMain = allOnMain && std::this_thread::get_id() == main;
        ran.push_back(i);
      });
    }
  }).join();
  // The thread has already finished, yet nothing has run: queuing only stores the calls until the
  // main loop takes them.
  EXPECT_TRUE(ran.empty());

  struct Later : LoomBase {
    using LoomBase::LoomBase;
  };
  // Queues another call from inside a queued one. That call must wait for the next run, so there
  // are 100 entries first and -1 comes last.
  loom.QueueOnMainThread(
      std::make_unique<Later>([&] { loom.QueueOnMainThread([&] { ran.push_back(-1); }); }));
  run.Run(0.02);
  EXPECT_EQ(ran.size(), 100u);
  EXPECT_TRUE(std::ranges::is_sorted(ran));
  EXPECT_TRUE(allOnMain);
  run.Run(0.02);
  EXPECT_EQ(ran.back(), -1);
}

TEST(PatchToolsTest, FoldersAreCopiedBySuffixAndRidOfStrays) {
  TestRun run;
  const auto from = run.data.Path() / "from";
  const auto to = run.data.Path() / "to";
  // Each file contains its own name, which shows later where a copy came from.
  for (const char* name : {"from/a.RCC", "from/b.txt", "from/in/c.rcc", "from/skipped/d.rcc", "to/stray"}) {
    ASSERT_TRUE(FileHelper::SaveTextToFile(name, run.data.Path() / name));
  }
  // The suffix ignores case, so a.RCC is copied too. The stray file in the target remains until
  // the next call removes it, as it has no counterpart in the source.
  EXPECT_TRUE(FileHelper::CopyDirectory(from, to, ".rcc",
                                        [](const auto& path) { return path.filename() == "skipped"; }));
  EXPECT_TRUE(FileHelper::RidOfUnNecessaryFile(from, to));
  EXPECT_THAT(FileHelper::GetAllChildFiles(to, "", SearchOption::AllDirectories),
              testing::ElementsAre(to / "a.RCC", to / "in/c.rcc"));
  // A copy that fails must leave the existing target with its content.
  EXPECT_FALSE(FileHelper::CopyFileTo(from / "missing", to / "a.RCC"));
  EXPECT_EQ(FileHelper::ReadTextFromFile(to / "a.RCC"), "from/a.RCC");
}

TEST(PatchToolsTest, ReadsAndWritesListsSizesAndVersions) {
  const LogCapture log;
  // Lines with too few fields or a size that is no number are dropped. Empty fields are skipped,
  // so "a::n:3:4" is read as "a:n:3:4". The second "b" replaces the values of the first but keeps
  // its place.
  const auto list = FileHelper::ReadABMD5FromText("b:m:1:2\r\nshort:m:1\nbad:m:x:2\na::n:3:4\nb:o:5:6");
  EXPECT_EQ(FileHelper::GenABFileDicMd5String(list), "b:o:5:6\na:n:3:4\n");
  EXPECT_EQ(Util::FormatByte(1023) + Util::FormatByte(1024) + Util::FormatByte(1048576), "1023B1.00KB1.00MB");
  EXPECT_EQ(CVersion::ToVersion("1.1.0.0").value().GetUpdateVesion(2), "1.1.0.2");
  for (const char* text : {"", ".", "1.x"}) EXPECT_FALSE(CVersion::ToVersion(text)) << text;
}

}  // namespace
}  // namespace wuguan
