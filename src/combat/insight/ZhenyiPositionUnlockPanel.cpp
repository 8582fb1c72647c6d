/*
 * Offers the next reading slot at the price that ZhenyiQueue gives, and refreshes the insight page
 * on closing.
 */
#include "combat/insight/ZhenyiPositionUnlockPanel.h"

#include "combat/DiscipleDetail.h"
#include "combat/insight/ZhenyiQueue.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/widgets/TextAdapt.h"
#include "tables/core/PropertyPropertyType.h"

namespace wuguan {

REGISTER_SCREEN(ZhenyiPositionUnlockPanel);

void ZhenyiPositionUnlockPanel::ButtonAddListener() {
  OnClick("Btn_Unlock", [this] {
    // Stays open when the purchase fails, for instance when the ingots are short.
    if (ZhenyiQueue::Unlock()) CloseSelf();
  });
  for (const char* button : {"Btn_Think", "Btn_Back", "Btn_Close"}) OnClick(button, [this] { CloseSelf(); });
}

void ZhenyiPositionUnlockPanel::OnOpen() {
  // With no slot left to sell the price reads 0, but Unlock still refuses, since it asks for the
  // cost itself.
  const int cost = ZhenyiQueue::UnlockCost().value_or(0);
  MyText(Find("Text_Description")).Format(cost);
  Find("Text_Cost").Bind<TextAdapt>().Show(PropertyPropertyType::YuanBao, cost, true);
}

void ZhenyiPositionUnlockPanel::OnClose() { DiscipleDetail::RefreshInsight(); }

}  // namespace wuguan
