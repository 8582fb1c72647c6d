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

}  // namespace wuguan
