#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/kit/ExcelTextType.h"
#include "persistence/values/LetterType.h"
#include "tables/core/PropertyType.h"

namespace wuguan {

// The ids of a letter's pages, from its first page on.
using LetterPath = std::vector<int>;

// The rules of the correspondence with the disciples: what writing costs and what an ending pays.
class LetterSystem {
 public:
  struct Outcome {
    bool newEnding = false;
    std::vector<PropertyType> reward;
  };

  // Spends a sheet of paper, or says why no letter can be written. Paper is never refunded.
  static std::optional<ExcelTextType> Write();
  // Oldest first.
  static std::vector<LetterType> Pending();

  // Records the ending, pays for it and takes the letter off the desk. Nothing for one that is not waiting.
  static std::optional<Outcome> Finish(const LetterType& letter, const LetterPath& path);
  static PropertyType NewEndingReward();

  static bool Reached(const LetterPath& path);
  // The name of the disciple with whom the ending was first reached.
  static std::string WriterOf(const LetterPath& path);
};

}  // namespace wuguan
