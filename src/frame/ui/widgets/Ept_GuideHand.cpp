#include "frame/ui/widgets/Ept_GuideHand.h"

#include "engine/scene/Stage.h"
#include "engine/system/Loop.h"
#include "engine/system/Text.h"
#include "frame/ui/UIRoot.h"

namespace wuguan {
namespace {

// Finding walks the whole stage, so it is done a few times a second; following the target, every frame.
constexpr float kSecondsBetweenLooks = 0.1f;
constexpr float kRingMargin = 14;
constexpr float kSmallestRing = 72;
// From the finger tip to the centre of the picture, for a hand below and to the right of the target, which
// points up and to the left; a hand above and to the left is the mirror of it.
constexpr Vec2 kHandRest{46, -46};
constexpr Vec2 kHandBob{58, -58};
constexpr float kSecondsABob = 0.45f;

bool Encloses(const Node& outer, Node inner) {
  while (inner && inner != outer) inner = inner.Parent();
  return static_cast<bool>(inner);
}

Node FirstShown(const Node& root, std::string_view name) {
  for (const Node& child : root.Children()) {
    if (!child.Shown()) continue;
    if (child.Name() == name) return child;
    if (Node found = FirstShown(child, name)) return found;
  }
  return {};
}

}  // namespace

Ept_GuideHand& Ept_GuideHand::Make(Finder finder) {
  return Make(UIRoot::Instance().Layer(UILevel::AlwayTop), std::move(finder));
}

Ept_GuideHand& Ept_GuideHand::Make(Node parent, Finder finder) {
  Ept_GuideHand& hand = FactoryManager::GetTemplateScriptSync<Ept_GuideHand>(std::move(parent));
  hand.Self().Stretch();
  hand.Self().SetAsLastSibling();
  hand.finder_ = std::move(finder);
  hand.untilLook_ = 0;
  hand.target_ = {};
  hand.Place();
  return hand;
}

Node Ept_GuideHand::FindReachable(const Node& root, std::string_view path) {
  Node found = root;
  for (const std::string_view name : SplitText(path, "/")) {
    found = FirstShown(found, name);
    if (!found) return {};
  }
  return Reachable(found) ? found : Node();
}

bool Ept_GuideHand::Reachable(const Node& node) {
  if (!node || !node.Shown() || !Stage::Exists()) return false;
  const Stage& stage = Stage::Current();
  const Vec2 centre = node.WorldRect().Centre();
  if (!stage.Root().WorldRect().Contains(centre)) return false;
  const Node hit = stage.HitTest(centre);
  return hit && (Encloses(node, hit) || (Encloses(hit, node) && hit.Is(Button::kItemClass)));
}

void Ept_GuideHand::Awake() { Turn(false); }

void Ept_GuideHand::Turn(bool fromAbove) {
  fromAbove_ = fromAbove;
  const float side = fromAbove ? -1 : 1;
  bob_.Kill();
  Img_Hand.SetRotation(fromAbove ? 0 : 180);
  Img_Hand.SetPosition(kHandRest * side);
  bob_ = Img_Hand.MoveTo(kHandBob * side, kSecondsABob).SetLoops(Tween::kForever, true);
}

void Ept_GuideHand::Update() {
  untilLook_ -= Loop::Current().DeltaTime();
  if (untilLook_ <= 0) {
    untilLook_ = kSecondsBetweenLooks;
    target_ = finder_ ? finder_() : Node();
  }
  Place();
}

void Ept_GuideHand::Place() {
  const bool shown = target_ && target_.Shown();
  Img_Ring.SetActive(shown);
  Trans_Hand.SetActive(shown && handShown_);
  if (!shown) return;
  const Rect rect = target_.WorldRect();
  const Vec2 size = rect.Size();
  Img_Ring.SetSize(
      {std::max(size.x + 2 * kRingMargin, kSmallestRing), std::max(size.y + 2 * kRingMargin, kSmallestRing)});
  Img_Ring.SetWorldPosition(rect.Centre());
  // The hand points up from below wherever the screen has room for it there, so that it stays off the words
  // above a button, such as a price; by the screen's foot it points down from above.
  const float reach = 2 * Img_Hand.WorldRect().Size().y;
  const bool fromAbove = rect.min.y - reach < Stage::Current().Root().WorldRect().min.y;
  if (fromAbove != fromAbove_) Turn(fromAbove);
  // The finger touches the target off its middle, on the side that the hand comes from, to leave its words
  // clear.
  Trans_Hand.SetWorldPosition(rect.Centre() + Vec2{0, (fromAbove ? size.y : -size.y) * 0.4f});
}

}  // namespace wuguan
