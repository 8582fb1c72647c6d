/*
 * Two popups that work on the disciple in their opening data: one draws the aptitudes, the other
 * asks before a dismissal and hands the consent back through a callback.
 */
#include "disciples/screens/DisciplePopups.h"

#include "disciples/roster/Disciple.h"
#include "disciples/widgets/Ept_PinZhiLevel.h"
#include "disciples/widgets/Ept_PropertyDisciple.h"
#include "tables/ExcelSystem.h"

namespace wuguan {

REGISTER_SCREEN(PinZhiDetailPanel);
REGISTER_SCREEN(DsicpleDeletePanel);

void PinZhiDetailPanel::OnOpen() { Ept_PinZhiLevel::ShowRow(Find("Aptitudes"), Data().Disciple->GetData()); }

void DsicpleDeletePanel::ButtonAddListener() {
  CloseOn("Btn_GiveUp");
  // The callback is optional; without one the button just closes the popup. It runs before
  // CloseSelf, while the popup is still open.
  OnClick("Btn_Delete", [this] {
    if (Data().DoAfterDelete) Data().DoAfterDelete();
    CloseSelf();
  });
}

void DsicpleDeletePanel::OnOpen() {
  Find("Ept_PropertyDisciple").Bind<Ept_PropertyDisciple>().Init(*Data().Disciple);
  MyText(Find("Text_Des"))
      .Format(ExcelSystem::GetConstInt(ConstType::DiscipleTransSuiPianNum), Data().Disciple->GetWuxingStr());
}

}  // namespace wuguan
