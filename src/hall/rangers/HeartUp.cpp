/*
 * Plays the hearts through one sequence, and puts them back at their start, unseen, when the
 * element is disabled.
 */
#include "hall/rangers/HeartUp.h"

namespace wuguan {
namespace {

constexpr float kRise = 50;
constexpr float kRiseSeconds = 0.3f;
constexpr float kGrowSeconds = 0.5f;

}  // namespace

void HeartUp::PlayAnim() {
  move_.Kill();
  move_ = Tween::Sequence(Life());
  for (const Heart& heart : hearts_) {
    // A replay may catch a heart half risen, so each is reset before its tweens are added.
    heart.node.SetPosition(heart.start);
    heart.node.SetOpacity(1);
    heart.node.SetScale(0);
    move_.Append(heart.node.MoveYTo(heart.start.y + kRise, kRiseSeconds))
        .Join(heart.node.ScaleTo(1, kGrowSeconds))
        .AppendCallback([node = heart.node] { node.SetOpacity(0); });
  }
}

void HeartUp::OnDisable() {
  move_.Kill();
  for (const Heart& heart : hearts_) {
    heart.node.SetPosition(heart.start);
    heart.node.SetOpacity(0);
    heart.node.SetScale(1);
  }
}

}  // namespace wuguan
