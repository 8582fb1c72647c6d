#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Geometry.h"
#include "engine/system/Runtime.h"

namespace wuguan {

// A command line of `--name value` pairs and plain arguments.
class Options {
 public:
  // Raises StartFailure, with the usage, for an option that the usage does not name or that has no value.
  Options(int argc, char** argv, std::string_view usage);

  std::optional<std::string> Get(const std::string& name) const;
  // Both raise StartFailure for a value of the wrong shape.
  std::optional<std::int64_t> Number(const std::string& name) const;
  std::optional<Vec2> Size() const;
  const std::vector<std::string>& Arguments() const { return arguments_; }

 private:
  std::map<std::string, std::string> values_;
  std::vector<std::string> arguments_;
};

// The settings and the bundles that lie beside the program.
std::filesystem::path ShippedSettings();
std::filesystem::path ShippedBundles();

}  // namespace wuguan
