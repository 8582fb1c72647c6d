#include "engine/system/AssetStore.h"

#include <sys/mman.h>
#include <unistd.h>

#include <fmt/core.h>

#include <QFile>
#include <QResource>
#include <array>
#include <fstream>
#include <map>

#include "engine/system/BundleCheck.h"
#include "engine/system/Cipher.h"
#include "engine/system/Log.h"
#include "engine/system/StartFailure.h"
#include "engine/system/Text.h"

namespace wuguan {
namespace {

namespace fs = std::filesystem;

constexpr char kMountPoint[] = "/assets";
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
  for (const auto& bundle : mounted_) QResource::unregisterResource(bundle.c_str(), kMountPoint);
}

void AssetStore::Mount(const std::filesystem::path& shipped, const std::filesystem::path& updates) {
  const auto mount = [this](const std::filesystem::path& bundle) {
    if (!QResource::registerResource(bundle.c_str(), kMountPoint)) return false;
    mounted_.push_back(bundle);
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

}  // namespace wuguan

namespace wuguan {

void AssetStore::Release(std::string_view bytes) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<std::uintptr_t>(bytes.data());
  // Only the pages that lie wholly within the bytes.
  const std::uintptr_t first = (start + page - 1) / page * page;
  const std::uintptr_t end = (start + bytes.size()) / page * page;
  if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_PAGEOUT);
}

}  // namespace wuguan
