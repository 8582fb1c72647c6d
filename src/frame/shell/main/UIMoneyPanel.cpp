/*
 * Shows three of the player's amounts as counting numbers, each tied by Follow to its own change
 * event.
 */
#include "frame/shell/main/UIMoneyPanel.h"

#include "frame/data/DataManager.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/widgets/CountingText.h"
#include "online/shops/YuanBaoShopPanel.h"
#include "progress/tasks/ReputationDetailPanel.h"

namespace wuguan {

REGISTER_SCREEN(UIMoneyPanel);

void UIMoneyPanel::OnInit() {
  // UIMainPanel passes over panels with this mark when it looks for one covering the hall, so the
  // open bar does not hold back the newcomers' talk.
  TopUI = true;
  Follow("Text_MoneyBar", PropertyPropertyType::TongQian, EventType::ChangeMoney);
  Follow("Text_Reputation", PropertyPropertyType::WuGuanShengWang, EventType::ChangeReputation);
  Follow("Text_YuanBao", PropertyPropertyType::YuanBao, EventType::ChangeYuanBao);
}

void UIMoneyPanel::ButtonAddListener() {
  OnClick("Ept_Reputation", [] { PanelDock::OpenPanel<ReputationDetailPanel>(); });
  OnClick("Btn_YuanBaoPlus", [] { PanelDock::OpenPanel<YuanBaoShopPanel>(); });
}

void UIMoneyPanel::Follow(std::string_view text, PropertyPropertyType kind, EventType change) const {
  CountingText& number = Find(text).Bind<CountingText>();
  const auto count = [&number, kind] { number.CountTo(DataManager().GetPropertyNum(kind)); };
  number.Show(0);
  count();
  // The listener takes no amount from the event but reads the total again. It is tied to Life()
  // because it holds a reference to this panel's text.
  EventCenter::AddListener(change, Life(), count);
}

}  // namespace wuguan
