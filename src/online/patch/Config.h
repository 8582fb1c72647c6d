// The switches of the patch downloader, and the version that is installed.
#pragma once

#include <string>

namespace wuguan {

class Config {
 public:
  // Makes this the run's configuration.
  void Init() const { Instance() = *this; }
  static Config& Instance();

  static std::string Version();
  // False, and the version stays what it was, when it cannot be stored.
  [[nodiscard]] static bool SetVersion(const std::string& version);

  bool CheckUpdate = true;
  bool IsSubmit = false;  // the version file's "switch"
  std::string PlatformName;
};

}  // namespace wuguan
