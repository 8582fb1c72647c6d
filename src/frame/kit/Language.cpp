#include "frame/kit/Language.h"

#include "engine/system/Runtime.h"

namespace wuguan {
namespace {

struct LanguageChoice {
  Language language = Language::TraditionalChinese;
};

}  // namespace

Language DisplayLanguage() { return Runtime::State<LanguageChoice>().language; }

void SetDisplayLanguage(Language language) { Runtime::State<LanguageChoice>().language = language; }

}  // namespace wuguan
