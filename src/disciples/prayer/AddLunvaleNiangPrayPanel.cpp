/*
 * Lists the disciples it is handed, in the order given, and passes the tapped one to the caller's
 * Action before it closes. With an empty list it shows a notice instead.
 */
#include "disciples/prayer/AddLunvaleNiangPrayPanel.h"

#include "disciples/roster/Disciple.h"
#include "disciples/widgets/Ept_PropertyDisciple.h"
#include "frame/kit/DataEncryptManager.h"
#include "frame/ui/PanelDock.h"

namespace wuguan {

REGISTER_SCREEN(AddLunvaleNiangPrayPanel);

void AddLunvaleNiangPrayPanel::ButtonAddListener() {
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

void AddLunvaleNiangPrayPanel::OnOpen() {
  FactoryManager::RecycleAllChild(list_.Content());
  for (Disciple* disciple : Data().Disciples) {
    const Button row = FactoryManager::GetTemplateSync("Ept_DisciplePrayChoice", {}, list_.Content());
    row.Find("Ept_PropertyDisciple").Bind<Ept_PropertyDisciple>().Init(*disciple);
    MyText(row.Find("Text_Lucky")).Format(DataEncryptManager::FloatText(disciple->GetLucky()));
    // The action is read from this panel's own data, so it runs before the panel closes.
    row.OnClick([this, disciple] {
      Data().Action(*disciple);
      CloseSelf();
    });
  }
  Ept_NoDisciple.SetActive(Data().Disciples.empty());
}

}  // namespace wuguan
