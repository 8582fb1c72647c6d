/*
 * Shows the four offers of one token and passes purchases on to LimitShop. The token comes from
 * the panel's data, and the shop is looked up again for each click and redraw, so the panel keeps
 * no counts of its own. A completed purchase redraws the panel, and closing it runs the caller's
 * Redraw.
 */
#include "online/shops/LimitBuyPanel.h"

#include "frame/data/DataManager.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/rewards/Ept_PropertyGot.h"
#include "online/shops/LimitShop.h"
#include "tables/ExcelSystem.h"

namespace wuguan {
namespace {

// Copper prices are told in tens of thousands.
constexpr int kCopperUnit = 10000;

struct Channel {
  BuyWay way;
  const char* cell;
  const char* text;
  const char* button;
};

constexpr Channel kChannels[] = {
    {BuyWay::Money, "Ept_Property1", "Text_MoneyBuy", "Btn_MoneyBuy"},
    {BuyWay::Ingot, "Ept_Property2", "Text_IngotBuy", "Btn_IngotBuy"},
    {BuyWay::Ad, "Ept_Property3", "Text_AdBuy", "Btn_AdBuy"},
    {BuyWay::Free, "Ept_Property4", "Text_FreeBuy", "Btn_FreeBuy"},
};

}  // namespace

REGISTER_SCREEN(LimitBuyPanel);

void LimitBuyPanel::ButtonAddListener() {
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
  for (const Channel& channel : kChannels) {
    OnClick(channel.button, [this, way = channel.way] {
      // An advert can end after the panel has closed, hence WhileAlive around the redraw.
      if (const auto shop = LimitShop::Of(Data().Type)) shop->Buy(way, WhileAlive([this] { Refresh(); }));
    });
  }
}

void LimitBuyPanel::OnClose() {
  // Redraw is empty by default, and calling an empty std::function throws.
  if (Data().Redraw) Data().Redraw();
}

void LimitBuyPanel::Refresh() const {
  const auto shop = LimitShop::Of(Data().Type);
  if (!shop) return;
  const std::string name = ExcelSystem::GetPropertyProperty(Data().Type).Name();
  Text_Owned.Format(name, DataManager().GetPropertyNum(Data().Type));
  for (const Channel& channel : kChannels) {
    const PropertyLimitBuy& offer = shop->Offer(channel.way);
    const int left = shop->Left(channel.way);
    TextArguments values =
        MakeTextArguments(std::to_string(offer.GetBuyCount()) + name, left, offer.GetLimit());
    // Only these two ways have a price, which goes in front of the other values. Copper is divided
    // by whole numbers: 50000 shows as "5", and 25000 as "2".
    if (channel.way == BuyWay::Money || channel.way == BuyWay::Ingot) {
      const int unit = channel.way == BuyWay::Money ? kCopperUnit : 1;
      values.insert(values.begin(), std::to_string(offer.GetCostCount() / unit));
    }
    MyText(Find(channel.text)).Text(values, 0);
    Find(channel.cell).Bind<Ept_PropertyGot>().Init(PropertyType(Data().Type, offer.GetBuyCount()));
    // This sets only the look; LimitShop checks the count itself when a purchase is made.
    Find(channel.button).SetLook(left > 0 ? "" : "grey");
  }
}

}  // namespace wuguan
