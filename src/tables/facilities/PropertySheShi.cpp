#include "tables/facilities/PropertySheShi.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/system/Runtime.h"
#include "engine/system/TextKeyed.h"
#include "frame/kit/DataEncryptManager.h"

namespace wuguan {
namespace {

// Slots that hold the same thing are drawn with the pictures of the first of them.
struct AlikeSlots {
  int Area;
  int First;
  int Last;
};
constexpr std::array<AlikeSlots, 4> kAlikeSlots = {{{PropertySheShi::kWuGuan, 1, 6},
                                                    {PropertySheShi::kCangJingGe, 2, 3},
                                                    {PropertySheShi::kSuShe, 3, 4},
                                                    {PropertySheShi::kZuShiCi, 1, 4}}};

// The temple's three fields; the fourth plot is the spring.
constexpr int kFirstField = 5;
constexpr int kLastField = 7;
constexpr int kSpring = 8;
constexpr int kFieldVariants = 5;
constexpr int kFirstVariantWithMenuPicture = 4;

bool Within(int value, int first, int last) { return value >= first && value <= last; }

}  // namespace

int PropertySheShi::AreaOf(std::string_view storedId) {
  // Every guest that leaves a facility looks up the hall's facilities by their stored ids, each a block or
  // two to decrypt: the area of each id is kept, up to a bound.
  struct Areas {
    TextMemo<int, 1024> byId;
  };
  auto& areas = Runtime::State<Areas>().byId;
  if (const int* known = areas.Find(storedId)) return *known;
  const std::string id = DataEncryptManager::StringDecoder(storedId);
  const int area = !id.empty() && Within(id[0], '0', '9') ? id[0] - '0' : 0;
  areas.Keep(storedId, area);
  return area;
}

std::string PropertySheShi::GetSprite() const {
  const int area = GetIndex();
  int slot = GetPosition();
  const auto alike = std::ranges::find(kAlikeSlots, area, &AlikeSlots::Area);
  if (alike == kAlikeSlots.end()) return fmt::format("S_{}_{}_1", area, slot);
  if (Within(slot, alike->First, alike->Last)) slot = alike->First;
  return fmt::format("S_{}_{}_{}_{}", area, slot, GetSequence(), GetLevel());
}

std::string PropertySheShi::GetEptBuildingSprite() const {
  if (GetIndex() != kZuShiCi || !Within(GetPosition(), kFirstField, kLastField)) return GetSprite();
  if (!Within(GetSequence(), 1, kFieldVariants)) return {};
  return GetSequence() < kFirstVariantWithMenuPicture ? GetSprite() : GetSprite() + "_B";
}

std::string PropertySheShi::GetEmptySprite() const {
  const int variant = GetSequence();
  if (GetPosition() == kSpring) return fmt::format("S_4_{}_{}_{}_P", kSpring, variant, GetLevel());
  return Within(variant, 1, kFieldVariants) ? fmt::format("S_4_5_{0}_{0}_P", variant) : std::string();
}

}  // namespace wuguan
