/*
 * Answers from the Handset kept in Runtime, so replacing that state changes what these functions
 * see.
 */
#include "online/patch/Util.h"

#include <fmt/format.h>

#include "engine/system/Runtime.h"

namespace wuguan::Util {

bool IsWifi() { return Runtime::State<Handset>().Reachability() == Network::Reachability::LocalAreaNetwork; }

bool IsNetworkReachability() {
  return Runtime::State<Handset>().Reachability() != Network::Reachability::NotReachable;
}

int GetNotSystemArchType() {
  if (!Runtime::State<Handset>().Mobile) return -1;
  // The pointer width tells the process's own architecture: 8 bytes give 1, 4 bytes give 2.
  return sizeof(void*) == sizeof(int64_t) ? 1 : 2;
}

std::string FormatByte(int64_t bytes) {
  constexpr int64_t kKilobyte = 1024;
  constexpr int64_t kMegabyte = kKilobyte * kKilobyte;
  // The unit is chosen before rounding, so 1536 gives "1.50KB" and 1048575 still gives
  // "1024.00KB".
  if (bytes < kKilobyte) return fmt::format("{0}B", bytes);
  if (bytes < kMegabyte) return fmt::format("{0:.2f}KB", static_cast<float>(bytes) / kKilobyte);
  return fmt::format("{0:.2f}MB", static_cast<float>(bytes) / kMegabyte);
}

}  // namespace wuguan::Util
