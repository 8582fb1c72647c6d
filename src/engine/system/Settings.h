#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace wuguan {

// The keys, addresses and ids of an installation, read from a file of `name = value` lines.
class Settings {
 public:
  // Raises StartFailure when the file is missing or holds a line of another shape.
  static Settings Load(const std::filesystem::path& file);

  // Empty when the setting is absent.
  std::string Get(std::string_view name) const;
  // Raises StartFailure, without showing the value, unless it is `length` ASCII characters.
  std::string GetKey(std::string_view name, std::size_t length) const;
  void Set(std::string name, std::string value);

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace wuguan
