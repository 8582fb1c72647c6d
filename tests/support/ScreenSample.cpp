/*
 * A function-local static, so registrations during static initialization find the map already
 * built.
 */
#include "support/ScreenSample.h"

namespace wuguan {

std::map<std::string, std::function<void(Playtest&)>>& ScreenSamples() {
  static std::map<std::string, std::function<void(Playtest&)>> samples;
  return samples;
}

}  // namespace wuguan
