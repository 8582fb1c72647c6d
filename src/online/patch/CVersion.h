// A dotted version, such as "1.1.0.0".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wuguan {

class CVersion {
 public:
  // Nothing, and an error in the log, for a text that is no version.
  static std::optional<CVersion> ToVersion(const std::string& text);

  std::optional<int> GetIdxValue(size_t index) const;

  // The text with the last number raised or lowered.
  std::string GetUpdateVesion(int steps) const { return Shifted(steps); }
  std::string GetOutdateVesion(int steps) const { return Shifted(-int64_t{steps}); }

  // The first two numbers; a missing second one counts as 0.
  std::string GetStrOfBase() const;

  const std::string& ToString() const { return text_; }

 private:
  CVersion() = default;
  std::string Shifted(int64_t steps) const;

  std::vector<int> numbers_;  // never empty
  std::string text_;
};

}  // namespace wuguan
