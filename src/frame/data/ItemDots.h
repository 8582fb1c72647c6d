// Which red dots depend on which item.
#pragma once

#include <string_view>

namespace wuguan {

void RefreshItemDots(std::string_view id);
// The build menu's dots: rangers, manuals and the facilities of the four areas.
void RefreshPurchaseDots();

}  // namespace wuguan
