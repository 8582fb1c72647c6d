// The tweens that a node offers.

#include <numbers>

#include "engine/scene/Node.h"

namespace wuguan {
namespace {

// Builds the tween behind most of these methods: it blends from the value that the getter reads to
// the target, and hands each blend to the setter.
template <class Value, class Get, class Set>
Tween Towards(const Node& node, Value to, float seconds, Get get, Set set) {
  // Both callbacks share the starting value, which is read when the tween begins and not when it
  // is made. A move appended to a sequence therefore starts where the step before it left the
  // node.
  const auto from = std::make_shared<Value>();
  return Tween::To(
      node.Life(), seconds, [=](float share) { std::invoke(set, node, Lerp(*from, to, share)); },
      [=] { *from = std::invoke(get, node); });
}

}  // namespace

Tween Node::MoveTo(Vec2 position, float seconds) const {
  return Towards(*this, position, seconds, &Node::Position, &Node::SetPosition);
}

Tween Node::MoveXTo(float x, float seconds) const {
  return Towards(
      *this, x, seconds, [](const Node& node) { return node.Position().x; }, &Node::SetX);
}

Tween Node::MoveYTo(float y, float seconds) const {
  return Towards(
      *this, y, seconds, [](const Node& node) { return node.Position().y; }, &Node::SetY);
}

Tween Node::MoveToWorld(Vec2 position, float seconds) const {
  return Towards(*this, position, seconds, &Node::WorldPosition, &Node::SetWorldPosition);
}

Tween Node::ScaleTo(Vec2 scale, float seconds) const {
  return Towards(*this, scale, seconds, &Node::Scale, [](const Node& node, Vec2 to) { node.SetScale(to); });
}

Tween Node::RotateTo(float degrees, float seconds) const {
  return Towards(*this, degrees, seconds, &Node::Rotation, &Node::SetRotation);
}

Tween Node::FadeTo(float opacity, float seconds) const {
  return Towards(*this, opacity, seconds, &Node::Opacity, &Node::SetOpacity);
}

// Draws no chance, so that watching an animation never changes how a game goes. It adds to whatever else
// moves the node, another shake included.
Tween Node::Shake(float strength, float seconds) const {
  // Over 2 seconds the node swings 26 times sideways.
  constexpr float kSwingsPerSecond = 13;
  const auto shake = [=, node = *this, applied = Vec2()](float share) mutable {
    const float phase = share * seconds * kSwingsPerSecond * 2 * std::numbers::pi_v<float>;
    // The swing shrinks to nothing by the end: with strength 10, halfway through it reaches at
    // most 5 sideways and 2.5 up or down.
    const Vec2 offset = Vec2{std::sin(phase), std::sin(phase * 0.7f) / 2} * (strength * (1 - share));
    // Takes back the offset of the last call while adding the new one, so only the difference is
    // applied and other movement is kept.
    node.SetPosition(node.Position() + offset - std::exchange(applied, offset));
  };
  // The phase takes the share for elapsed time, which holds only without easing.
  return Tween::To(Life(), seconds, shake).SetEase(Ease::Linear);
}

}  // namespace wuguan
