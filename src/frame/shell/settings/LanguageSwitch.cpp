#include "frame/shell/settings/LanguageSwitch.h"

#include "engine/scene/Stage.h"
#include "frame/kit/Language.h"
#include "persistence/SaveSystem.h"

namespace wuguan {

void LanguageSwitch::Switch() {
  SetDisplayLanguage(InDisplayLanguage(Language::TraditionalChinese, Language::SimplifiedChinese));
  SaveSystem().SaveLanguage(DisplayLanguage());
  if (Stage::Exists()) Stage::Current().RefillRows();
}

}  // namespace wuguan
