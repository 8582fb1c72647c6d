#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "frame/kit/ExcelTextType.h"

namespace wuguan {

// The values for a text's {0}, {1} and so on.
using TextArguments = std::vector<std::string>;

inline std::string ToTextArgument(std::string_view text) { return std::string(text); }
inline std::string ToTextArgument(long long number) { return std::to_string(number); }
template <class... Values>
TextArguments MakeTextArguments(const Values&... values) {
  return {ToTextArgument(values)...};
}

// One label or message, with the same variants in both languages.
struct UIText {
  // In the display language.
  const std::vector<std::string>& Variants() const;
  // Variant `number`, formatted. A number past the last variant becomes the argument of the first.
  std::string Format(const TextArguments& arguments, int number) const;

  std::string ParentName;
  std::string Name;
  bool Fixed = false;
  int Index = 0;
  std::vector<std::string> SimplifiedChineses;
  std::vector<std::string> TraditionalChineses;
};

// Every label and message of the game, from content/text.
class UITextManager {
 public:
  UITextManager();
  static const UITextManager& Get();

  // The label "ParentName.Name". Raises when there is none.
  const UIText& Row(std::string_view key) const;

  std::vector<UIText> FixedText;
  // In the order of ExcelTextType.
  std::vector<UIText> ExcelText;

 private:
  std::map<std::string, std::size_t, std::less<>> rowOfKey_;
};

// A label's text for use away from a label: FixedText("Common.Level", 12).
template <class... Values>
std::string FixedText(std::string_view key, const Values&... values) {
  return UITextManager::Get().Row(key).Format(MakeTextArguments(values...), 0);
}

}  // namespace wuguan
