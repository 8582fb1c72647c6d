/*
 * Resets a pooled element, then plays one sequence that raises it, fades it out and recycles it.
 */
#include "frame/ui/rewards/Ept_AddMoneyString.h"

namespace wuguan {
namespace {

constexpr float kRise = 90;
constexpr float kRiseSeconds = 0.8f;
constexpr float kFadeSeconds = 0.25f;

}  // namespace

void Ept_AddMoneyString::Init(int value) const {
  Text_AddMoneyString.Format(value);
  Ept_Rise.SetPosition({});
  // The previous run ended at opacity 0, so a reused element would otherwise stay invisible.
  Ept_Rise.SetOpacity(1);
  Tween::Sequence(Life())
      .Append(Ept_Rise.MoveYTo(kRise, kRiseSeconds))
      .Append(Ept_Rise.FadeTo(0, kFadeSeconds))
      .OnComplete([this] { Recycle(); });
}

}  // namespace wuguan
