/*
 * Keeps the display language as one shared runtime state and turns simplified code words into it
 * for showing. A change goes through SetDisplayLanguage, because the sprite lookup must be told of
 * the script at the same moment.
 */
#include "frame/kit/Language.h"

#include "engine/system/Runtime.h"
#include "engine/ui/Sprite.h"

namespace wuguan {
namespace {

struct LanguageChoice {
  Language language = Language::TraditionalChinese;
};

}  // namespace

Language DisplayLanguage() { return Runtime::State<LanguageChoice>().language; }

void SetDisplayLanguage(Language language) {
  Runtime::State<LanguageChoice>().language = language;
  // The art build names the traditional twins of lettered pictures so.
  Sprite::PreferScript(language == Language::TraditionalChinese ? "tn" : "");
}

std::string ShownCodeWords(std::string_view text) {
  std::string shown(text);
  if (DisplayLanguage() == Language::SimplifiedChinese) return shown;
  static constexpr std::pair<std::string_view, std::string_view> kTraditional[] = {
      {"单", "單"}, {"双", "雙"}, {"内", "內"}, {"轻", "輕"}};
  for (const auto& [simplified, traditional] : kTraditional) {
    // The search goes on behind each inserted word, so every occurrence is replaced once and the
    // loop ends.
    for (std::size_t at = shown.find(simplified); at != std::string::npos; at = shown.find(simplified, at)) {
      shown.replace(at, simplified.size(), traditional);
      at += traditional.size();
    }
  }
  return shown;
}

}  // namespace wuguan
