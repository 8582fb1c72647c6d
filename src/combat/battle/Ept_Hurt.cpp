/*
 * Animates one damage number and gives it back to its pool at the end. Scale and opacity are set
 * afresh first, because an earlier flight leaves the node shrunk and faded out.
 */
#include "combat/battle/Ept_Hurt.h"

namespace wuguan {
namespace {

constexpr float kSeconds = 1;
constexpr float kLeapSeconds = 0.2f;
constexpr float kFadeSeconds = 0.35f;
constexpr float kLeapScale = 1.5f;
constexpr Vec2 kDrift{60, 110};

}  // namespace

void Ept_Hurt::Init(int value, bool mirrored) const {
  const Node self = Self();
  Text_Hurt.Format(value);
  self.SetScale(kLeapScale);
  self.SetOpacity(1);
  Tween::Sequence(Life())
      .Append(self.MoveTo({mirrored ? -kDrift.x : kDrift.x, kDrift.y}, kSeconds))
      .Join(self.ScaleTo(1, kLeapSeconds))
      .Insert(kSeconds - kFadeSeconds, self.FadeTo(0, kFadeSeconds))
      .OnComplete([self] { FactoryManager::Recycle(self); });
}

}  // namespace wuguan
