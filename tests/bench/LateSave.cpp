/*
 * Builds a long-played save once, keeps it on disk next to the executable and hands out disposable
 * copies of it, along with readings of this process's memory. Get looks for the recorded clock
 * time, plays the days if it can't be read, then holds the folder and that time for the life of
 * the process. Copy leaves the kept folder untouched and passes the time on as the new game's
 * clock.
 */
#include "LateSave.h"

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "engine/system/Runtime.h"
#include "playtest/Steward.h"

namespace wuguan {
namespace {

constexpr char kClockFile[] = "morning";
constexpr double kMegabyte = 1024.0 * 1024.0;

std::filesystem::path BesideThisProgram(std::string_view name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

// A missing or unparsable file gives nullopt, which Get takes to mean that the days must be
// played.
std::optional<double> ReadMorning(const std::filesystem::path& folder) {
  std::ifstream file(folder / kClockFile);
  double morning = 0;
  if (file >> morning) return morning;
  return std::nullopt;
}

// Plays into a folder of its own, which takes the final name only once the last day is written.
void Play(const std::filesystem::path& folder) {
  const std::filesystem::path unfinished = folder.string() + ".new";
  std::filesystem::remove_all(unfinished);
  std::filesystem::create_directories(unfinished / "data");
  fmt::print(stderr, "Playing {} days for a late save in {}\n", LateSave::kDays, folder.string());
  double morning = 0;
  {
    Playtest play({.dataFolder = unfinished / "data", .tutorial = true});
    Steward steward(play);
    for (int day = 1; day <= LateSave::kDays; ++day) {
      fmt::print(stderr, "day {}: {}\n", day, steward.PlayDay());
    }
    // Read while the game still exists; the brace below destroys it before its folder is renamed.
    morning = Runtime::Current().Clock().Utc();
  }
  std::ofstream(unfinished / kClockFile) << fmt::format("{:.3f}\n", morning);
  // A rename onto a non-empty directory fails, so an old folder has to go first.
  std::filesystem::remove_all(folder);
  std::filesystem::rename(unfinished, folder);
}

}  // namespace

const LateSave& LateSave::Get() {
  static const LateSave save = [] {
    const std::filesystem::path folder = BesideThisProgram(fmt::format("late-save-{}-days", kDays));
    if (!ReadMorning(folder)) Play(folder);
    return LateSave(folder, ReadMorning(folder).value());
  }();
  return save;
}

Playtest::Setup LateSave::Copy(const TemporaryFolder& scratch) const {
  const std::filesystem::path data = scratch.Path() / "data";
  // Without an overwrite option, the copy below raises on a file that already exists.
  std::filesystem::remove_all(data);
  std::filesystem::copy(folder_ / "data", data, std::filesystem::copy_options::recursive);
  std::filesystem::remove(data / "running.lock");
  return {.dataFolder = data, .now = morning_};
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  // The file counts pages: 25600 resident pages of 4096 bytes give 100.
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

double ResidentFileMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The label is eight characters; stod skips the blanks and stops at the unit, so 2048 kB gives
    // 2.
    if (line.starts_with("RssFile:")) return std::stod(line.substr(8)) / 1024;
  }
  return 0;
}

double HeapInUseMegabytes() { return static_cast<double>(mallinfo2().uordblks) / kMegabyte; }

}  // namespace wuguan
