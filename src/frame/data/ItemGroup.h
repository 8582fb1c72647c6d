// The groups of items, which are told apart by their decoded ids.
#pragma once

#include <string_view>

namespace wuguan {

enum class ItemGroup { Other, Equipment, Ore, Goods, InsightCard, Gift };

ItemGroup GroupOfItem(std::string_view id);

}  // namespace wuguan
