#include "engine/system/AssetStore.h"

#include <sys/mman.h>
#include <unistd.h>

#include <fmt/core.h>

#include <QResource>
#include <fstream>

#include "engine/system/StartFailure.h"
#include "engine/system/Text.h"

namespace wuguan {
namespace {

constexpr char kMountPoint[] = "/assets";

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
