/*
 * Plays a pooled toast: Init sets words and colour, then Show moves the node up and hands it back
 * to FactoryManager when the sequence is killed. The end of the rise is reckoned from where the
 * node stands, so a caller must position it before Init.
 */
#include "frame/ui/tips/Ept_Tip.h"

namespace wuguan {
namespace {

constexpr float kRise = 100;
constexpr float kDiscipleRise = 50;
constexpr float kRiseSeconds = 0.8f;
constexpr float kRestSeconds = 0.3f;

}  // namespace

void Ept_Tip::Init(std::string_view tip, bool isGreen, float rise) {
  Text_Tip.Format(tip);
  Text_Tip.SetColor(isGreen ? kGoodNewsColor : kBadNewsColor);
  Show(rise);
}

// Writes the words into the label to get the size, so they stay there until the next Init or
// Measure.
Vec2 Ept_Tip::Measure(std::string_view tip) const {
  Text_Tip.Format(tip);
  return Self().Size();
}

float Ept_Tip::Rise() { return kRise; }

// A moveValue of 0 keeps the toast in place, yet it still lasts 0.8 + 0.3 seconds.
void Ept_Tip::Show(float moveValue) {
  Tween::Sequence(Life())
      .Append(Self().MoveYTo(Self().Position().y + moveValue, kRiseSeconds))
      .AppendInterval(kRestSeconds)
      .OnKill([this] { FactoryManager::Recycle(Self()); });
}

void Ept_DiscipleTip::Init() { Show(kDiscipleRise); }

}  // namespace wuguan
