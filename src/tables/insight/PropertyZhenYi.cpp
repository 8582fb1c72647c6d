/*
 * Lists the stats that an insight card raises, in the order Wai, Nei, Qing.
 */
#include "tables/insight/PropertyZhenYi.h"

namespace wuguan {

std::vector<PropertyZhenYi::ZhenYi> PropertyZhenYi::GetEffect() const {
  std::vector<ZhenYi> effects = {
      {ZhenYiEffect::Wai, Wai()}, {ZhenYiEffect::Nei, Nei()}, {ZhenYiEffect::Qing, Qing()}};
  // Only an empty text drops out; "0" would stay.
  std::erase_if(effects, [](const ZhenYi& effect) { return effect.Value.empty(); });
  return effects;
}

}  // namespace wuguan
