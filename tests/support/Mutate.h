#pragma once

#include <random>
#include <string>

namespace wuguan {

// The text with a few bytes changed, dropped, added or repeated, or with its end cut off.
inline std::string Mutate(std::string text, std::mt19937& random) {
  for (auto edits = 1 + random() % 3; edits > 0 && !text.empty(); --edits) {
    const std::size_t at = random() % text.size();
    switch (random() % 6) {
      case 0: text[at] = static_cast<char>(random()); break;
      case 1: text[at] = text[random() % text.size()]; break;
      case 2: text.erase(at, 1 + random() % 8); break;
      case 3: text.insert(at, 1, static_cast<char>(random())); break;
      case 4: text.insert(at, text.substr(random() % text.size(), random() % 16)); break;
      default: text.resize(at);
    }
  }
  return text;
}

}  // namespace wuguan
