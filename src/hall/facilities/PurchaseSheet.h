#pragma once

#include "frame/ui/UIElement.h"
#include "hall/facilities/CopperPrice.h"

namespace wuguan {

// What the details of a facility and of a manual share: the terms, and the advert offer below the sheet.
struct PurchaseSheet {
  // Whatever the player lacks for a thing that is not yet owned is written in red.
  static void ShowTerms(const MyText& label, CopperPrice price, bool owned);
  // Opens the offer when an advert may make up the price. `reward` must not rely on any screen.
  static void OfferAdvert(CopperPrice price, std::function<void()> reward);
  static void WithdrawOffer();
};

}  // namespace wuguan
