// The version file of the patch server.
#pragma once

#include <optional>
#include <string>

namespace wuguan {

struct VersionInfo {
  struct Addresses {
    std::string Url;
    std::string BackupUrl;
  };

  std::string Version;
  std::string ForceVersion;
  std::string TipVersion;
  std::string Content;
  bool IsSubmit = false;
  std::optional<Addresses> Data;

  // Nothing, and the reason in the log, unless the text is a JSON object that names a version.
  static std::optional<VersionInfo> Parse(const std::string& text);
};

}  // namespace wuguan
