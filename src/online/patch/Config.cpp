/*
 * Keeps the run's switches and the installed version in Runtime state, with the version backed by
 * a preference.
 */
#include "online/patch/Config.h"

#include "engine/system/Preferences.h"
#include "engine/system/Runtime.h"
#include "online/patch/BaseDef.h"

namespace wuguan {
namespace {

struct InstalledVersion {
  std::string text = Preferences::Get(BaseDef::KEY_APP_CURRENT_VERSION).value_or(BaseDef::Version);
};

}  // namespace

Config& Config::Instance() { return Runtime::State<Config>(); }

std::string Config::Version() { return Runtime::State<InstalledVersion>().text; }

bool Config::SetVersion(const std::string& version) {
  // Assigned only after the preference is written, so a failed write leaves memory and storage
  // both on the old version.
  std::string& installed = Runtime::State<InstalledVersion>().text;
  if (!Preferences::Set(BaseDef::KEY_APP_CURRENT_VERSION, version)) return false;
  installed = version;
  return true;
}

}  // namespace wuguan
