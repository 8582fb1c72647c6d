/*
 * Parses dotted texts into numbers and derives other version texts from them.
 */
#include "online/patch/CVersion.h"

#include <fmt/ranges.h>

#include "engine/system/Log.h"
#include "engine/system/Text.h"

namespace wuguan {

std::optional<CVersion> CVersion::ToVersion(const std::string& text) {
  if (text.empty()) {
    Log::Error("Version Code Is Null!");
    return std::nullopt;
  }
  // A text of dots alone would leave numbers_ empty, which front() and back() in the methods below
  // rely on never happening.
  if (text.find_first_not_of('.') == std::string::npos) {
    Log::Error("Have no version num!-->{0}", text);
    return std::nullopt;
  }
  CVersion version;
  version.text_ = text;
  for (const std::string_view piece : SplitText(text, ".")) {
    const auto number = ParseNumber<int32_t>(piece);
    if (!number) {
      Log::Error("Invaild Version Code:{0}", text);
      return std::nullopt;
    }
    version.numbers_.push_back(*number);
  }
  return version;
}

std::optional<int> CVersion::GetIdxValue(size_t index) const {
  return index < numbers_.size() ? std::optional(numbers_[index]) : std::nullopt;
}

std::string CVersion::GetStrOfBase() const {
  return fmt::format("{0}.{1}", numbers_.front(), GetIdxValue(1).value_or(0));
}

std::string CVersion::Shifted(int64_t steps) const {
  std::vector<int64_t> numbers(numbers_.begin(), numbers_.end());
  numbers.back() += steps;
  return fmt::format("{}", fmt::join(numbers, "."));
}

}  // namespace wuguan
