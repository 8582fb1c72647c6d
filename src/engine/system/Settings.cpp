/*
 * Loads an installation's settings into a map and answers lookups by name. Load trims each line,
 * skips blank ones and those that start with # or ;, and hands both sides of the rest to Set. Get
 * returns a copy, on which GetKey builds its stricter check.
 */
#include "engine/system/Settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

#include "engine/system/StartFailure.h"
#include "engine/system/Text.h"

namespace wuguan {

Settings Settings::Load(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw StartFailure(fmt::format("Cannot read the settings file {}.", file.string()));

  Settings settings;
  std::string raw;
  for (int number = 1; std::getline(stream, raw); ++number) {
    const std::string_view line = Trim(raw);
    if (line.empty() || line.starts_with('#') || line.starts_with(';')) continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      throw StartFailure(fmt::format("{}:{}: expected \"name = value\".", file.string(), number));
    }
    // Only the first equals sign splits, so "a = b=c" stores "b=c" under "a". A name given twice
    // keeps its last value.
    settings.Set(std::string(Trim(line.substr(0, equals))), std::string(Trim(line.substr(equals + 1))));
  }
  return settings;
}

std::string Settings::Get(std::string_view name) const {
  const auto found = values_.find(name);
  return found == values_.end() ? std::string() : found->second;
}

std::string Settings::GetKey(std::string_view name, std::size_t length) const {
  std::string key = Get(name);
  // Control characters and the bytes of non-ASCII letters fail this range. So does an absent
  // setting, which arrives as an empty string, unless the length is 0.
  if (key.size() != length || !std::ranges::all_of(key, [](char c) { return c >= ' ' && c <= '~'; })) {
    throw StartFailure(fmt::format("The setting {} must be {} ASCII characters.", name, length));
  }
  return key;
}

void Settings::Set(std::string name, std::string value) { values_[std::move(name)] = std::move(value); }

}  // namespace wuguan
