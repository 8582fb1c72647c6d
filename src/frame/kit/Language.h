#pragma once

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

}  // namespace wuguan
