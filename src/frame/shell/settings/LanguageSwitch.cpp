#include "frame/shell/settings/LanguageSwitch.h"

#include "engine/scene/Stage.h"
#include "frame/kit/Language.h"
#include "hall/scene/MainPanel.h"
#include "hall/scene/cells/MartialClubPanel.h"
#include "persistence/SaveSystem.h"
#include "persistence/seams/MainScreenStrips.h"

namespace wuguan {

void LanguageSwitch::Switch() {
  SetDisplayLanguage(InDisplayLanguage(Language::TraditionalChinese, Language::SimplifiedChinese));
  SaveSystem().SaveLanguage(DisplayLanguage());
  if (Stage::Exists()) Stage::Current().RefillRows();
  // The main screen's own words: the stage's task and the hall's name, which may be the default one.
  MainScreenStrips::RefreshWuGuanTask();
  if (const MainPanel* hall = MainPanel::Current()) hall->MartialClub.ShowHallName();
}

}  // namespace wuguan
