/*
 * Finds the most common element of a team and works out how much it and a member's own element
 * multiply that member's stats. Both parts count only against an opponent whose element is
 * countered.
 */
#include "combat/battle/ElementBonus.h"

#include <algorithm>

#include "tables/skills/PropertyWuXing.h"

namespace wuguan {
namespace {

constexpr float kCounterFactor = 1.1f;

const PropertyWuXing* RowOf(int element) {
  return element > 0 ? PropertyWuXingManager::Load().Find(element) : nullptr;
}

bool Counters(const PropertyWuXing* element, const Fighter& opponent) {
  return element && element->GetKeZhi() == opponent.Element;
}

}  // namespace

ElementBonus ElementBonus::Of(const Fighters& team) {
  int element = 0;
  int most = 0;
  for (const Fighter& member : team) {
    const auto count = static_cast<int>(std::ranges::count(team, member.Element, &Fighter::Element));
    if (count <= most) continue;
    most = count;
    element = member.Element;
  }
  const PropertyWuXing* row = most >= kLeastMembers ? RowOf(element) : nullptr;
  if (!row) return {};

  // Three members take the first percentage, four the second and five the third; a larger group
  // gets 0.
  const std::array percents = {row->GetEffect3(), row->GetEffect4(), row->GetEffect5()};
  const int step = most - kLeastMembers;
  return {row, most, step < std::ssize(percents) ? percents[step] : 0};
}

float ElementBonus::Factor(const Fighter& member, const Fighter& opponent) const {
  const float formation = Counters(Element, opponent) ? 1 + static_cast<float>(Percent) / 100 : 1;
  // With a team bonus of 10 percent and both elements countering, the factor is 1.1 * 1.1 = 1.21.
  return Counters(RowOf(member.Element), opponent) ? formation * kCounterFactor : formation;
}

}  // namespace wuguan
