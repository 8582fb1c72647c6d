/*
 * Draws the premium shop when it opens and follows the ChangeYuanBao event afterwards. Purchases
 * and free claims go to PurchaserSystem, and the balance and the remaining claims are redrawn when
 * the event arrives, not by the buttons.
 */
#include "online/shops/YuanBaoShopPanel.h"

#include "frame/data/DataManager.h"
#include "frame/kit/EventCenter.h"
#include "frame/ui/PanelDock.h"
#include "online/shops/Ept_PayYuanBao.h"
#include "online/shops/PurchaserSystem.h"
#include "persistence/SaveSystem.h"
#include "tables/ExcelSystem.h"
#include "tables/shop/PropertyIapShop.h"

namespace wuguan {
namespace {

int Balance() { return DataManager().GetPropertyNum(PropertyPropertyType::YuanBao); }

}  // namespace

REGISTER_SCREEN(YuanBaoShopPanel);

void YuanBaoShopPanel::ButtonAddListener() {
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
  Btn_FreeYuanBao.OnClick(PurchaserSystem::ClaimFreeYuanBao);
}

void YuanBaoShopPanel::OnOpen() {
  Text_YuanBao.Show(Balance());
  Ept_FreeYuanBaoGot.Init(
      PropertyType(PropertyPropertyType::YuanBao, ExcelSystem::GetConstInt(ConstType::FreeYuanBaoValue)));
  ShowFreeClaims();

  // Empties the parent first, so that it holds just the cells made below.
  FactoryManager::RecycleAllChild(Ept_Pay);
  const std::vector<bool> firsts = SaveSystem().LoadCurrency().FirstYuanBaoPay;
  const auto& tiers = PropertyIapShopManager::Load().Rows();
  // Row i and flag i describe the same tier; at() throws if either list is shorter than
  // kShopTiers.
  for (std::size_t i = 0; i < CurrencySave::kShopTiers; ++i) {
    FactoryManager::GetTemplateScriptSync<Ept_PayYuanBao>(Ept_Pay).Init(tiers.at(i), firsts.at(i));
  }

  // Tied to Life() because the handler captures this.
  EventCenter::AddListener(EventType::ChangeYuanBao, Life(), [this] {
    YuanBaoText();
    // A free claim is deducted before its YuanBao is added, so the count read here is already the
    // new one.
    ShowFreeClaims();
  });
}

void YuanBaoShopPanel::YuanBaoText() { Text_YuanBao.CountTo(Balance()); }

void YuanBaoShopPanel::ShowFreeClaims() const {
  const int left = SaveSystem().LoadCurrency().FreeYuanBaoTime;
  Text_FreeYuanBaoTime.Format(left, ExcelSystem::GetConstInt(ConstType::DailyFreeYuanBaoTime));
  Btn_FreeYuanBao.SetLook(left > 0 ? "" : "grey");
}

}  // namespace wuguan
