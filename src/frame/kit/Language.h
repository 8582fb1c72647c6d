#pragma once

#include <string>
#include <string_view>

namespace wuguan {

// The two display languages. Saves hold these numbers.
enum class Language { TraditionalChinese = 0, SimplifiedChinese = 1 };

// The language in which texts, lettered pictures and tables are read from now on.
Language DisplayLanguage();
void SetDisplayLanguage(Language language);

template <class T>
const T& InDisplayLanguage(const T& simplified, const T& traditional) {
  return DisplayLanguage() == Language::SimplifiedChinese ? simplified : traditional;
}

// Words that code compares (the count of an aptitude tag, the kinds of kung fu) stay simplified in tables and
// saves. This gives such a text in the display language, for showing only.
std::string ShownCodeWords(std::string_view text);

}  // namespace wuguan
