/*
 * Plays the title's entrance and lists the names of the functions whose ids came with the panel's
 * data.
 */
#include "frame/shell/unlocks/UnlockFunctionPanel.h"

#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/PanelDock.h"
#include "tables/reputation/PropertyFunctionUnlock.h"

namespace wuguan {

REGISTER_SCREEN(UnlockFunctionPanel);

void UnlockFunctionPanel::ButtonAddListener() {
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

void UnlockFunctionPanel::OnOpen() {
  GameToolsSystem::SkeletonInbetweening(SkeletonAnim);
  std::string names;
  for (const int id : Data().Ids) {
    const PropertyFunctionUnlock* function = PropertyFunctionUnlockManager::Load().Find(id);
    // An id without a row is skipped. The comma goes in only when a name already stands before it,
    // so none is left at either end.
    if (function) names += (names.empty() ? "" : "，") + function->Name();
  }
  Text_Function.Format(names);
}

}  // namespace wuguan
