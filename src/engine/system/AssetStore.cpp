#include "engine/system/AssetStore.h"

#include <sys/mman.h>
#include <unistd.h>

#include <fmt/core.h>

#include <QResource>
#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "engine/system/StartFailure.h"
#include "engine/system/Text.h"

namespace wuguan {
namespace {

constexpr char kMountPoint[] = "/assets";
constexpr char kProcessMountPoint[] = "/assets-for-process";

// Where the registered bundles lie mapped read-only from their files. Only there may pages be dropped,
// since the system reads them back from the file; Qt would copy a bundle that it cannot map into the heap.
struct MappedBundles {
  void Registered(const std::filesystem::path& bundle, int change) {
    const std::lock_guard hold(lock);
    std::error_code failed;
    const std::string path = std::filesystem::canonical(bundle, failed).string();
    if (failed) return;
    if ((paths[path] += change) <= 0) paths.erase(path);
    ranges.clear();
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
      const auto file = line.find('/');
      if (file == std::string::npos || !paths.contains(line.substr(file))) continue;
      std::uintptr_t start = 0;
      std::uintptr_t end = 0;
      char dash = 0;
      std::string permissions;
      std::istringstream fields(line);
      if (fields >> std::hex >> start >> dash >> end >> permissions &&
          permissions.find('w') == std::string::npos)
        ranges.emplace_back(start, end);
    }
  }

  bool Holds(std::uintptr_t start, std::uintptr_t end) {
    const std::lock_guard hold(lock);
    return std::ranges::any_of(
        ranges, [&](const auto& range) { return range.first <= start && end <= range.second; });
  }

  std::mutex lock;
  std::map<std::string, int> paths;
  std::vector<std::pair<std::uintptr_t, std::uintptr_t>> ranges;
};

MappedBundles& Mapped() {
  static MappedBundles mapped;
  return mapped;
}

bool Register(const std::filesystem::path& bundle, const char* root) {
  if (!QResource::registerResource(bundle.c_str(), root)) return false;
  Mapped().Registered(bundle, 1);
  return true;
}

void Unregister(const std::filesystem::path& bundle, const char* root) {
  QResource::unregisterResource(bundle.c_str(), root);
  Mapped().Registered(bundle, -1);
}

}  // namespace

AssetStore::~AssetStore() {
  for (const auto& bundle : mounted_) Unregister(bundle, kMountPoint);
}

void AssetStore::Mount(const std::filesystem::path& shipped, const std::filesystem::path& updates) {
  const auto mount = [this](const std::filesystem::path& bundle) {
    if (!Register(bundle, kMountPoint)) return false;
    mounted_.push_back(bundle);
    return true;
  };

  std::ifstream list(shipped / "bundles.txt");
  if (!list) throw StartFailure(fmt::format("The game's bundles are not in {}.", shipped.string()));
  for (std::string name; list >> name;) {
    name += ".rcc";
    if (!mount(updates / name) && !mount(shipped / name)) {
      throw StartFailure(fmt::format("The bundle {} is missing or damaged.", (shipped / name).string()));
    }
  }
}

std::optional<std::string_view> AssetStore::Read(std::string_view path) const {
  const QResource file(QString::fromStdString(fmt::format(":{}/{}", kMountPoint, LowerCase(path))));
  if (!file.isValid() || !file.data()) return std::nullopt;
  return std::string_view(reinterpret_cast<const char*>(file.data()), file.size());
}

std::optional<std::string_view> AssetStore::ReadForProcess(std::string_view path) const {
  const QString name = QString::fromStdString(fmt::format(":{}/{}", kProcessMountPoint, LowerCase(path)));
  for (const auto& bundle : mounted_) {
    // Never unregistered, so its mapping lasts as long as the process.
    if (!Register(bundle, kProcessMountPoint)) continue;
    const QResource file(name);
    if (file.isValid() && file.data() && file.compressionAlgorithm() == QResource::NoCompression) {
      return std::string_view(reinterpret_cast<const char*>(file.data()), file.size());
    }
    Unregister(bundle, kProcessMountPoint);
  }
  return std::nullopt;
}

}  // namespace wuguan

namespace wuguan {

void AssetStore::Release(std::string_view bytes) {
  if (bytes.empty()) return;
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<std::uintptr_t>(bytes.data());
  // Every page that the bytes touch, even those that they share with others: most pictures are smaller
  // than a page, and a page that is needed again comes back from the file.
  const std::uintptr_t first = start / page * page;
  const std::uintptr_t end = (start + bytes.size() + page - 1) / page * page;
  if (Mapped().Holds(first, end)) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

void AssetStore::ReleaseFonts() {
  constexpr std::array kFontFiles = {".ttf", ".otf", ".ttc"};
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    const auto file = line.find('/');
    if (file == std::string::npos ||
        !std::ranges::any_of(kFontFiles, [&](const char* ending) { return line.ends_with(ending); })) {
      continue;
    }
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    char dash = 0;
    std::string permissions;
    std::istringstream fields(line);
    // Only mappings that nobody can write: their pages always match the file.
    if (fields >> std::hex >> start >> dash >> end >> permissions && permissions == "r--p")
      madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
  }
}

}  // namespace wuguan
