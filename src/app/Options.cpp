/*
 * Turns the command line into named values and plain arguments, then hands the values out as text,
 * numbers or a window size. The usage text doubles as the list of known options, so an option must
 * be named there to be accepted.
 */
#include "app/Options.h"

#include "engine/system/Device.h"
#include "engine/system/StartFailure.h"
#include "engine/system/Text.h"

namespace wuguan {

Options::Options(int argc, char** argv, std::string_view usage) {
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (!word.starts_with("--")) {
      arguments_.push_back(word);
    } else if (usage.find("[" + word + " ") != usage.npos && i + 1 < argc) {
      // Takes the next word whatever it looks like. A repeated option keeps its last value.
      values_[word] = argv[++i];
    } else {
      throw StartFailure(std::string(usage));
    }
  }
}

std::optional<std::string> Options::Get(const std::string& name) const {
  const auto found = values_.find(name);
  return found == values_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::int64_t> Options::Number(const std::string& name) const {
  const auto text = Get(name);
  if (!text) return std::nullopt;
  if (const auto number = ParseNumber<std::int64_t>(*text)) return number;
  throw StartFailure(fmt::format("{} takes a whole number.", name));
}

std::optional<Vec2> Options::Size() const {
  constexpr int kSmallest = 100, kLargest = 8000;
  const auto text = Get("--size");
  if (!text) return std::nullopt;
  const auto sides = SplitText(*text, "x");
  const auto side = [&](std::size_t i) {
    // A wrong number of sides or an unreadable one becomes 0, which the range check rejects;
    // 750x1334 passes as 750 and 1334.
    const int pixels = sides.size() == 2 ? ParseNumber<int>(sides[i]).value_or(0) : 0;
    if (pixels < kSmallest || pixels > kLargest) throw StartFailure("--size takes pixels, such as 750x1334.");
    return static_cast<float>(pixels);
  };
  return Vec2{side(0), side(1)};
}

std::filesystem::path ShippedSettings() { return Device::ProgramFolder() / "settings.ini"; }

std::filesystem::path ShippedBundles() { return Device::ProgramFolder() / "bundles"; }

}  // namespace wuguan
