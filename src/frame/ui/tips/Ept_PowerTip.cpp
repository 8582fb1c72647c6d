/*
 * Shows a change of power as a signed amount beside a number that counts from the old power to the
 * new. The tip is one reused node: each Init restarts its sequence, which hides the node after the
 * count and a rest.
 */
#include "frame/ui/tips/Ept_PowerTip.h"

#include "frame/ui/tips/Ept_Tip.h"

namespace wuguan {

void Ept_PowerTip::Init(int nowPower, int changePower) {
  constexpr float kCountSeconds = 1;
  constexpr float kRestSeconds = 1;
  // The old power is worked out, not stored: a new power of 120 after a change of -30 counts down
  // from 150.
  const int oldPower = nowPower - changePower;
  Self().SetActive(true);
  Text_ChangePower.Format(fmt::format("{:+}", changePower));
  Text_ChangePower.SetColor(changePower > 0 ? kGoodNewsColor : kBadNewsColor);
  Text_NowPower.Format(oldPower);

  // A change may come while the last one still counts. Left running, the older sequence would
  // write to the same label and hide the tip too early.
  sequence_.Kill();
  sequence_ = Tween::Sequence(Life())
                  .Append(Tween::Count(Life(), oldPower, nowPower, kCountSeconds,
                                       [this](int power) { Text_NowPower.Format(power); }))
                  .AppendInterval(kRestSeconds)
                  .OnComplete([this] { Self().SetActive(false); });
}

}  // namespace wuguan
