/*
 * Runs whole updates against a local HTTP server that can be told to misbehave, and checks what
 * ends up in the installation folder. Offer() fills the server and its list, Put() prepares
 * installed files, and Update() starts the patcher and pumps events until it either finishes or
 * asks a question; Confirm() then presses the button of that question and waits again. Both return
 * the result as text, "current" and "no update" being the two normal endings. What the server
 * recorded shows which files were requested and from which byte. A last group of checks drives
 * HttpRequest alone.
 */
#include "online/patch/DownloadPatch.h"

#include <gmock/gmock.h>

#include "engine/net/HttpRequest.h"
#include "engine/system/Platform.h"
#include "frame/kit/DataEncryptManager.h"
#include "online/patch/Config.h"
#include "online/patch/EventMgr.h"
#include "online/patch/Md5Helper.h"
#include "online/patch/PatchServer.h"
#include "online/patch/PathDef.h"
#include "online/patch/TaskManager.h"
#include "online/patch/Util.h"
#include "support/TestRun.h"
#include "tables/ExcelSystem.h"

namespace wuguan {
namespace {

using Manner = PatchServer::Manner;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kVersionFile[] = "Update/android/newversion";

class DownloadPatchTest : public testing::Test {
 protected:
  // The settings and the version file must be in place before Launch(), which restarts the game.
  // The doubled braces are fmt escapes; the file names the server's root as the first address and
  // its backup/ folder as the second.
  DownloadPatchTest() {
    run.settings.Set("version_url", server.Url());
    run.settings.Set("version_backup_url", server.Url() + "backup/");
    server.files[kVersionFile] =
        fmt::format(R"({{"v":"2.0","data":{{"url":"{0}","burl":"{0}backup/"}}}})", server.Url());
    Launch();
  }

  // Called again by a test to act out the next start of the game, so the tasks and listeners are
  // set up after each restart. The handset reads the network member at the time of the call, which
  // lets a test change it later.
  void Launch() {
    run.Restart();
    TaskManager::Instance().Init(Lifetime::Forever());
    Runtime::State<Util::Handset>().Reachability = [this] { return network; };
    EventMgr::Instance().onProgressChange.Listen(Lifetime::Forever(),
                                                 [this](float value) { progress = value; });
    EventMgr::Instance().onLaunchConfirmTips.Listen(Lifetime::Forever(),
                                                    [this](auto text, auto, auto confirm, bool) {
                                                      outcome = text;
                                                      button = confirm;
                                                    });
  }
  // Appends a line of name, MD5 and the size twice, so five bytes end in ":5:5". A test that
  // changes files[name] afterwards leaves the list as it was, and so serves content that doesn't
  // match it.
  void Offer(const std::string& name, const std::string& bytes) {
    server.files[name] = bytes;
    server.files["md5"] += fmt::format("{0}:{1}:{2}:{2}\n", name, Md5Helper::Of(bytes), bytes.size());
  }
  // A failed ASSERT here only leaves this helper; the calling test goes on.
  void Put(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(FileHelper::SaveBytesToFile(bytes, Installed(name)));
  }
  static std::filesystem::path Installed(const std::string& name) { return PathDef::Get().Update / name; }
  static std::string Text(const std::string& name) {
    return FileHelper::ReadTextFromFile(Installed(name), "absent");
  }

  // Each pass advances the game by one fixed step before it looks at the condition, so timers and
  // tasks move along with the network. The result is false if the condition isn't met within the
  // limit.
  bool Until(const std::function<bool()>& done) {
    return Platform::ProcessEventsUntil([&] { return run.Run(Loop::kFixedStep), done(); }, 30);
  }
  void Start() {
    DownloadPatch::Instance().StartUpdate(
        [this](bool current) { outcome = current ? "current" : "no update"; });
  }
  // How the update ended, or the question that it asks.
  std::string Outcome() {
    EXPECT_TRUE(Until([&] { return !outcome.empty(); }));
    // Emptied on reading, or the next wait would end at once with the old text.
    return std::exchange(outcome, "");
  }
  std::string Update() { return Start(), Outcome(); }
  // The button is taken out before it is called, because the call may lead to a new question that
  // stores its own. Only valid after a question: calling an empty std::function throws.
  std::string Confirm() { return std::exchange(button, nullptr)(), Outcome(); }

  // Declared before run, so its address is there for the settings and it is destroyed after the
  // game.
  PatchServer server;
  TestRun run;
  Network::Reachability network = Network::Reachability::LocalAreaNetwork;
  std::string outcome;
  std::function<void()> button;
  float progress = 0;
};

TEST_F(DownloadPatchTest, AChangedTableIsCutOffResumedVerifiedAndLoaded) {
  const int speed = ExcelSystem::GetConstInt(ConstType::PeopleBasicalMoveSpeed);
  const std::string before = DataEncryptManager::StringEncoder(speed);
  const std::string after = DataEncryptManager::StringEncoder(speed + 1);
  std::string tables = FileHelper::ReadTextFromFile(PathDef::Get().StreamingAssets / "tables.rcc");
  // The table stores numbers in encoded form, so the new value is made by replacing each
  // occurrence of the encoded old one.
  for (std::size_t at = 0; (at = tables.find(before, at)) != std::string::npos;)
    tables.replace(at, before.size(), after);
  Offer("tables.rcc", tables);
  // Listed with the same bytes as the shipped file, so it must not be fetched. The next file is
  // missing from the list and has to be gone after the update.
  Offer("texts.rcc", FileHelper::ReadTextFromFile(PathDef::Get().StreamingAssets / "texts.rcc"));
  Put("retired.rcc", "old");

  server.manners["tables.rcc"] = Manner::CutsOffHalfWay;
  ASSERT_THAT(Update(), HasSubstr("资源未下载完成"));
  // The half that arrived stays in a .temp file beside the target, and the target itself isn't
  // created before the download is complete.
  const std::size_t kept = Text("tables.rcc.temp").size();
  EXPECT_GT(kept, 1000u);
  EXPECT_EQ(Text("tables.rcc"), "absent");
  EXPECT_EQ(Config::Version(), BaseDef::Version);

  server.manners.clear();
  ASSERT_EQ(Confirm(), "current");
  // The first request began at byte 0, the second at the first byte that was still missing.
  EXPECT_THAT(server.asked["tables.rcc"], ElementsAre(0, kept));
  EXPECT_FALSE(server.asked.contains("texts.rcc")) << "the shipped one is current";
  EXPECT_EQ(progress, 1);
  EXPECT_EQ(Text("retired.rcc"), "absent");
  EXPECT_EQ(Text("md5"), server.files["md5"]);

  Launch();
  EXPECT_EQ(ExcelSystem::GetConstInt(ConstType::PeopleBasicalMoveSpeed), speed + 1);
  EXPECT_EQ(Update(), "no update");
}

TEST_F(DownloadPatchTest, AsksForTenFilesAtOnceAndNoMore) {
  for (int i = 0; i < 25; ++i) {
    Offer(fmt::format("more/{}.rcc", i), "bytes");
    server.manners[fmt::format("more/{}.rcc", i)] = Manner::Silent;
  }
  Start();
  ASSERT_TRUE(Until([&] { return server.unanswered.size() >= 10; }));
  int frames = 0;
  // Waits a hundred more steps, so that an eleventh request would have time to arrive; the result
  // doesn't matter.
  Until([&] { return ++frames > 100; });
  EXPECT_EQ(server.unanswered.size(), 10u);

  // Affects new requests only. The ten open ones are never answered, so the second update must get
  // all 25 files without them.
  server.manners.clear();
  EXPECT_EQ(Update(), "current");
  EXPECT_EQ(Text("more/24.rcc"), "bytes");
}

TEST_F(DownloadPatchTest, ACorruptFileOrAnErrorPageLeavesTheInstallationAsItWas) {
  Put("a.rcc", "old");
  Put("md5", "a.rcc:" + Md5Helper::Of("old") + ":3:3\n");
  Offer("a.rcc", "good bytes");
  // "evil bytes" is as long as "good bytes", so only its MD5 gives it away. The null pointer
  // removes the file, and the server then answers with a 404 page. In each case all 10 bytes are
  // still to be fetched.
  for (const char* served :
       {"evil bytes", "short", "far too many bytes", "", static_cast<const char*>(nullptr)}) {
    server.files.erase("a.rcc");
    if (served) server.files["a.rcc"] = served;
    EXPECT_THAT(Update(), HasSubstr("还有[10B]"));
    EXPECT_EQ(Text("a.rcc"), "old");
    EXPECT_EQ(Config::Version(), BaseDef::Version);
  }
  server.files["a.rcc"] = "good bytes";
  EXPECT_EQ(Confirm(), "current");
  EXPECT_EQ(Text("a.rcc"), "good bytes");
}

TEST_F(DownloadPatchTest, AListThatLeavesTheFolderOrIsNoListIsRefusedWhole) {
  Put("../victim", "mine");
  // Four ways out of the folder: a plain parent, a parent hidden behind a subfolder, a backslash
  // and an absolute path.
  for (const std::string& name :
       std::vector<std::string>{"../victim", "a/../../victim", "..\\victim", run.data.Path() / "victim"}) {
    // Starts a new list, which holds one good line before the bad one. The good file must not be
    // requested either, as the last check shows.
    server.files["md5"] = "";
    Offer("a.rcc", "bytes");
    Offer(name, "theirs");
    EXPECT_THAT(Update(), HasSubstr("下载更新文件失败")) << name;
  }
  server.files["md5"] = "<html>Please sign in</html>";
  EXPECT_THAT(Update(), HasSubstr("下载更新文件失败"));
  EXPECT_EQ(Text("../victim"), "mine");
  EXPECT_FALSE(server.asked.contains("a.rcc"));
}

TEST_F(DownloadPatchTest, TemporaryFilesAreFinishedOrStartedAnew) {
  for (const char* name : {"whole", "spoilt", "unranged"}) Offer(name, "0123456789");
  // One complete and correct, one of the right length with wrong content, and one half done. The
  // first needs no request. For the last the server ignores the range and sends everything, so
  // appending would give "012340123456789".
  Put("whole.temp", "0123456789");
  Put("spoilt.temp", "9876543210");
  Put("unranged.temp", "01234");
  server.manners["unranged"] = Manner::IgnoresRange;
  ASSERT_EQ(Update(), "current");
  for (const char* name : {"whole", "spoilt", "unranged"}) EXPECT_EQ(Text(name), "0123456789");
  EXPECT_FALSE(server.asked.contains("whole"));
  EXPECT_EQ(progress, 1);
}

TEST_F(DownloadPatchTest, AFailedWriteStoresNoVersionUntilARetrySucceeds) {
  Offer("a.rcc", "bytes");
  // A folder in place of a file makes writing it fail. The first blocks the download, the second
  // the storing of the list, and removing them one by one shows that the version changes only
  // after both steps succeed.
  for (const char* obstacle : {"a.rcc.temp", "md5"}) FileHelper::CreateDirectory(Installed(obstacle));
  EXPECT_THAT(Update(), HasSubstr("资源未下载完成"));
  FileHelper::DeleteDirectory(Installed("a.rcc.temp"));
  EXPECT_THAT(Confirm(), HasSubstr("下载更新文件失败"));
  EXPECT_EQ(Config::Version(), BaseDef::Version);
  FileHelper::DeleteDirectory(Installed("md5"));
  EXPECT_EQ(Confirm(), "current");
  EXPECT_EQ(Config::Version(), "2.0");
}

TEST_F(DownloadPatchTest, ASilentServerIsLeftForTheBackup) {
  server.manners[kVersionFile] = Manner::Silent;
  EXPECT_THAT(Update(), HasSubstr("获取最新版本信息失败"));
  // The client has to hang up on the silent server instead of leaving the connection open.
  EXPECT_TRUE(Until([&] { return server.unanswered.at(0)->state() == QAbstractSocket::UnconnectedState; }));

  // An empty list on the backup: there is nothing to fetch, and the version stays.
  server.files["backup/" + std::string(kVersionFile)] = server.files[kVersionFile];
  // The list at the first address doesn't exist and gets an error page, so this one is used.
  server.files["backup/md5"] = "";
  EXPECT_EQ(Confirm(), "current");
  EXPECT_EQ(Config::Version(), BaseDef::Version);
}

TEST_F(DownloadPatchTest, AVersionServerSilentAtBothAddressesEndsInTheQuestion) {
  server.manners[kVersionFile] = Manner::Silent;
  server.manners["backup/" + std::string(kVersionFile)] = Manner::Silent;
  EXPECT_THAT(Update(), HasSubstr("获取最新版本信息失败"));
  // Two requests in all before the question: the patcher doesn't keep trying by itself.
  EXPECT_EQ(server.asked[kVersionFile].size() + server.asked["backup/" + std::string(kVersionFile)].size(),
            2u);

  server.manners.clear();
  server.files["md5"] = "";
  EXPECT_EQ(Confirm(), "current");
}

TEST_F(DownloadPatchTest, AListWithoutEndIsCutOffAndAskedAgain) {
  server.manners["md5"] = Manner::Endless;
  server.manners["backup/md5"] = Manner::Endless;
  EXPECT_THAT(Update(), HasSubstr("下载更新文件失败"));
  // Both addresses were cut off near the limit: what the sockets held on a busy machine comes on top, and an
  // uncut fetch ran until the server's own bound.
  EXPECT_LT(server.streamed, 4 * static_cast<std::size_t>(HttpRequest::kLongestBody));
}

// Both lists are the same, so nothing is fetched although none of the files is on disk: the
// comparison uses the lists alone. The format pads the number to 32 digits, the length of an MD5.
TEST_F(DownloadPatchTest, AHundredThousandFilesAreComparedWithoutAPause) {
  std::string list;
  for (int i = 0; i < 100000; ++i) list += fmt::format("f/{0}.rcc:{0:032}:1:1\n", i);
  server.files["md5"] = list;
  Put("md5", list);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Update(), "current");
  // A search along the list for each of its names took some thirteen seconds.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  // The version file and the list at most, and none of the listed files.
  EXPECT_TRUE(server.asked.size() <= 2u);
}

TEST_F(DownloadPatchTest, NoTemporaryFileOutlivesAFailedAttemptOrAnInstallation) {
  Offer("a.rcc", "bytes");
  server.manners["a.rcc"] = Manner::Redirects;
  EXPECT_THAT(Update(), HasSubstr("资源未下载完成"));
  EXPECT_EQ(Text("a.rcc.temp"), "absent");

  // Belongs to no file in the list, so a completed update has to remove it.
  Put("retired.rcc.temp", "half of it");
  server.manners.clear();
  EXPECT_EQ(Confirm(), "current");
  EXPECT_EQ(Text("a.rcc"), "bytes");
  EXPECT_EQ(Text("retired.rcc.temp"), "absent");
}

TEST(HttpRequestTest, ABodyInMemoryAndATransferAreBoundedInSizeAndTime) {
  TestRun run;
  PatchServer server;
  server.files["small"] = std::string(1000, 'a');
  server.manners["drip"] = Manner::Dripping;
  // Returns the error text, which is empty on success. The limit is inclusive: 1000 bytes pass
  // with 1000 and fail with 999.
  const auto fetch = [&](const std::string& path, int64_t most, std::chrono::milliseconds deadline) {
    HttpRequest request(server.Url() + path);
    request.SetMaxBodySize(most);
    request.SetDeadline(deadline);
    request.Send();
    EXPECT_TRUE(Platform::ProcessEventsUntil([&] { return request.IsDone(); }, 10)) << path;
    return request.Error();
  };
  EXPECT_EQ(fetch("small", 1000, std::chrono::seconds(5)), "");
  EXPECT_THAT(fetch("small", 999, std::chrono::seconds(5)), HasSubstr("longer than 999"));
  const auto start = std::chrono::steady_clock::now();
  // One byte every 50 ms is about eight in 400 ms, far below the size limit, and the connection is
  // never silent for long. Only the deadline for the whole transfer can end it.
  EXPECT_THAT(fetch("drip", 1000, std::chrono::milliseconds(400)), HasSubstr("took too long"));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

TEST_F(DownloadPatchTest, APhoneAsksFromTwoMegabytesOnAndSkipsTheOtherProcessorsManifests) {
  network = Network::Reachability::CarrierDataNetwork;
  Runtime::State<Util::Handset>().Mobile = true;
  Offer("luaout1.manifest", "x");
  // One byte below the limit, so b.rcc brings the total to exactly the limit and the question
  // appears. The manifest is one byte too: if it were counted, the shorter list would also lead to
  // the question.
  Offer("a.rcc", std::string(BaseDef::AUTO_DOWNLOAD_SIZE - 1, 'a'));
  const std::string smallList = server.files["md5"];
  Offer("b.rcc", "b");
  EXPECT_THAT(Update(), HasSubstr("手机流量下载[2.00MB]"));
  server.files["md5"] = smallList;
  EXPECT_EQ(Update(), "current");
  EXPECT_FALSE(server.asked.contains("luaout1.manifest"));
}

}  // namespace
}  // namespace wuguan
