#include "engine/system/AssetStore.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/core.h>

#include <QFile>
#include <QResource>
#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "engine/system/BundleCheck.h"
#include "engine/system/Cipher.h"
#include "engine/system/Log.h"
#include "engine/system/StartFailure.h"
#include "engine/system/Text.h"

namespace wuguan {
namespace {

namespace fs = std::filesystem;

constexpr char kMountPoint[] = "/assets";
constexpr char kProcessMountPoint[] = "/assets-for-process";

// The bundles that are mapped read-only from their files. Only their pages may be dropped, since the
// system reads them back from the file when they are needed again.
struct MappedBundles {
  void Add(const AssetStore::Mapping& mapping) {
    const std::lock_guard hold(lock);
    ranges.push_back(mapping);
  }

  void Remove(const AssetStore::Mapping& mapping) {
    const std::lock_guard hold(lock);
    std::erase_if(ranges, [&](const AssetStore::Mapping& range) { return range.data == mapping.data; });
  }

  // Drops the pages of every bundle. None is unmapped meanwhile, since that takes the lock too.
  void ReleaseAll() {
    const std::lock_guard hold(lock);
    for (const AssetStore::Mapping& range : ranges) madvise(range.data, range.size, MADV_DONTNEED);
  }

  bool Holds(std::uintptr_t start, std::uintptr_t end) {
    const std::lock_guard hold(lock);
    return std::ranges::any_of(ranges, [&](const AssetStore::Mapping& range) {
      const auto first = reinterpret_cast<std::uintptr_t>(range.data);
      return first <= start && end <= first + range.size;
    });
  }

  std::mutex lock;
  std::vector<AssetStore::Mapping> ranges;
};

MappedBundles& Mapped() {
  static MappedBundles mapped;
  return mapped;
}

// Maps the bundle and registers it under `root`. Nothing when either fails.
std::optional<AssetStore::Mapping> Register(const fs::path& bundle, const char* root) {
  const int file = open(bundle.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  struct stat status {};
  void* data = fstat(file, &status) == 0 && status.st_size > 0
                   ? mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, file, 0)
                   : MAP_FAILED;
  close(file);
  if (data == MAP_FAILED) return std::nullopt;
  const AssetStore::Mapping mapping{data, static_cast<std::size_t>(status.st_size)};
  if (!QResource::registerResource(static_cast<const uchar*>(data), root)) {
    munmap(data, mapping.size);
    return std::nullopt;
  }
  Mapped().Add(mapping);
  return mapping;
}

void Unregister(const AssetStore::Mapping& mapping, const char* root) {
  QResource::unregisterResource(static_cast<const uchar*>(mapping.data), root);
  Mapped().Remove(mapping);
  munmap(mapping.data, mapping.size);
}
// The list that the patch downloader writes beside the bundles it brought, and where those that do not match
// it are put.
constexpr char kDigestList[] = "md5";
constexpr char kSetAsideFolder[] = "UpdateDamaged";

// Why the bundle cannot be mounted, or nothing. The file is mapped, so only the pages that are looked at are
// read; the digest, when asked for, reads them all.
std::optional<std::string> Fault(const fs::path& bundle, const std::string* digest) {
  QFile file(QString::fromStdString(bundle.string()));
  if (!file.open(QIODevice::ReadOnly)) return "it cannot be opened";
  if (file.size() == 0) return "it is empty";
  const uchar* mapped = file.map(0, file.size());
  if (!mapped) return "it cannot be mapped";
  const std::string_view bytes(reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(file.size()));
  if (digest && Md5Hex(bytes) != LowerCase(*digest)) return "its MD5 differs from the list";
  return BundleCheck::Fault(bytes);
}

std::map<std::string, std::string> UpdateDigests(const fs::path& updates) {
  std::ifstream file(updates / kDigestList, std::ios::binary);
  std::string text;
  std::array<char, 4096> chunk;
  while (file.read(chunk.data(), chunk.size()) || file.gcount() > 0) {
    text.append(chunk.data(), static_cast<std::size_t>(file.gcount()));
    // ReadDigests refuses a list this long anyway.
    if (text.size() > std::size_t{1} << 21) break;
  }
  auto digests = BundleCheck::ReadDigests(text);
  if (!digests) Log::Error("更新目录的MD5列表无法读取，其中的资源包都不加载");
  return digests.value_or(std::map<std::string, std::string>());
}

void SetAside(const fs::path& bundle) {
  const fs::path aside = bundle.parent_path().parent_path() / kSetAsideFolder / bundle.filename();
  std::error_code error;
  fs::create_directories(aside.parent_path(), error);
  fs::rename(bundle, aside, error);
  if (error) fs::remove(bundle, error);
}

}  // namespace

AssetStore::~AssetStore() {
  for (const Mapping& mapping : mounted_) Unregister(mapping, kMountPoint);
}

void AssetStore::Mount(const std::filesystem::path& shipped, const std::filesystem::path& updates) {
  const auto mount = [this](const std::filesystem::path& bundle) {
    const auto mapping = Register(bundle, kMountPoint);
    if (!mapping) return false;
    mounted_.push_back(*mapping);
    paths_.push_back(bundle);
    return true;
  };

  std::ifstream list(shipped / "bundles.txt");
  if (!list) throw StartFailure(fmt::format("The game's bundles are not in {}.", shipped.string()));
  std::optional<std::map<std::string, std::string>> digests;
  for (std::string name; list >> name;) {
    name += ".rcc";
    // An update is mounted only when the list of the patch that brought it vouches for it.
    if (const fs::path update = updates / name; fs::exists(update)) {
      if (!digests) digests = UpdateDigests(updates);
      const auto listed = digests->find(name);
      const auto fault = listed == digests->end() ? std::optional<std::string>("it is not in the list")
                                                  : Fault(update, &listed->second);
      if (!fault && mount(update)) continue;
      Log::Error("更新的资源包{}不予加载，改用随包的版本：{}", name, fault.value_or("it does not mount"));
      SetAside(update);
    }
    const fs::path bundle = shipped / name;
    const auto fault =
        fs::exists(bundle) ? Fault(bundle, nullptr) : std::optional<std::string>("it is missing");
    if (fault || !mount(bundle)) {
      throw StartFailure(fmt::format("The bundle {} cannot be used: {}.", bundle.string(),
                                     fault.value_or("it does not mount")));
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
  for (const auto& bundle : paths_) {
    // Never unregistered, so that the mapping lasts as long as the process.
    const auto mapping = Register(bundle, kProcessMountPoint);
    if (!mapping) continue;
    const QResource file(name);
    if (file.isValid() && file.data() && file.compressionAlgorithm() == QResource::NoCompression) {
      return std::string_view(reinterpret_cast<const char*>(file.data()), file.size());
    }
    Unregister(*mapping, kProcessMountPoint);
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

void AssetStore::ReleaseBundles() { Mapped().ReleaseAll(); }

void AssetStore::ReleaseFonts() {
  constexpr std::array kFontFiles = {".ttf", ".otf", ".ttc"};
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.find('/') == std::string::npos ||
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
