// The folders and addresses that patches come from and go to.
#pragma once

#include <filesystem>
#include <string>

#include "engine/system/Runtime.h"

namespace wuguan {

struct PathDef {
  // Takes the folders and settings of this run.
  static void Init();
  static const PathDef& Get() { return Runtime::State<PathDef>(); }

  // Read-only, in the package.
  std::filesystem::path StreamingAssets = Runtime::Current().BundleFolder();
  std::filesystem::path ShippedData = StreamingAssets / "data";

  std::filesystem::path Unpack = Runtime::Current().DataFolder() / "data";
  std::filesystem::path Cache = Runtime::Current().DataFolder() / "cache";
  std::filesystem::path Update = Runtime::Current().DataFolder() / "Update";
  std::filesystem::path UpdateCache = Runtime::Current().DataFolder() / "updatecache";
  std::filesystem::path TemporaryBundles = Runtime::Current().DataFolder() / "abTmp";

  std::string VersionUrl = Runtime::Current().Config().Get("version_url");
  std::string BackupVersionUrl = Runtime::Current().Config().Get("version_backup_url");
};

inline void PathDef::Init() { Get(); }

}  // namespace wuguan
