/*
 * Turns calls on a handle into work on the item's NodeState, which handles to the same object
 * share. Reads of order or place first carry out what waits: a new order is handed to Qt before
 * children are listed, and places above are settled before points are mapped. A new position is
 * kept as a pin and reaches the item later. Destruction takes two steps: the node is hidden, moved
 * backstage and marked at once, while its item and components last until the frame ends.
 */
#include "engine/scene/Node.h"

#include <QQmlProperty>
#include <deque>

#include "engine/scene/Component.h"
#include "engine/scene/NodeState.h"
#include "engine/scene/Stage.h"
#include "engine/system/Loop.h"
#include "engine/system/Text.h"

namespace wuguan {
namespace {

// The first match in the order in which the children stand.
QQuickItem* FindBelow(QQuickItem& root, const QString& name) {
  // The queue goes level by level, so a child of that name wins over a grandchild. The root itself
  // is not compared.
  for (std::deque<QQuickItem*> queue{&root}; !queue.empty(); queue.pop_front()) {
    // Of two children with one name the first must win, so an order that Qt has not heard of yet
    // is handed over first.
    NodeState::RestackIfWaiting(*queue.front());
    const QList<QQuickItem*> children = queue.front()->childItems();
    for (QQuickItem* child : children) {
      if (child->objectName() == name) return child;
      queue.push_back(child);
    }
  }
  return nullptr;
}

}  // namespace

Node::Node(const Node& node, const char* itemClass) {
  if (node.Is(itemClass)) {
    *this = node;
  } else if (node.Item()) {
    Log::Fault("子物体{}不是{}", node.Name(), itemClass);
  }
}

// The state outlives Destroy until the frame ends. In between this is false, though Item() still
// answers.
Node::operator bool() const {
  NodeState* state = State();
  return state && !state->destroyed;
}

QQuickItem* Node::Item() const {
  NodeState* state = State();
  return state ? &state->item : nullptr;
}

bool Node::Is(const char* itemClass) const { return Item() && Item()->inherits(itemClass); }

std::string Node::Name() const { return Item() ? Item()->objectName().toStdString() : ""; }

void Node::SetName(std::string_view name) const {
  if (Item()) Item()->setObjectName(ToQt(name));
}

Node Node::Find(std::string_view path) const {
  Node found = TryFind(path);
  if (Item() && !found.Item()) Log::Fault("{}缺少子物体{}", Name(), path);
  return found;
}

Node Node::TryFind(std::string_view path) const {
  QQuickItem* item = Item();
  // Each name is looked for below the match of the one before. Once a name is missing, the item
  // stays null to the end.
  for (const std::string_view name : SplitText(path, "/")) {
    if (item) item = FindBelow(*item, ToQt(name));
  }
  return NodeOf(item);
}

Node Node::Parent() const { return NodeOf(Item() ? Item()->parentItem() : nullptr); }

bool Node::IsChildOf(const Node& parent) const {
  // Walkers ask it of their area every step.
  const NodeState* state = State();
  const NodeState* parentState = parent.State();
  return (state ? state->item.parentItem() : nullptr) == (parentState ? &parentState->item : nullptr);
}

std::vector<Node> Node::Children() const {
  std::vector<Node> children;
  NodeState* state = State();
  if (!state) return children;
  state->RestackOwn();
  const QList<QQuickItem*> items = state->item.childItems();
  children.reserve(items.size());
  for (QQuickItem* child : items) children.push_back(NodeOf(child));
  return children;
}

Node Node::Child(int index) const {
  NodeState* state = State();
  if (!state) return {};
  state->RestackOwn();
  return NodeOf(state->item.childItems().value(index));
}

int Node::ChildCount() const { return Item() ? static_cast<int>(Item()->childItems().size()) : 0; }

int Node::SiblingIndex() const {
  const Node parent = Parent();
  if (!parent.Item()) return 0;
  parent.State()->RestackOwn();
  return static_cast<int>(parent.Item()->childItems().indexOf(Item()));
}

void Node::SetSiblingIndex(int index) const {
  const Node parent = Parent();
  if (!parent.Item()) return;
  // SetAsLastSibling passes the child count, one past the end: among 4 children, 4 becomes 3.
  index = std::clamp(index, 0, parent.ChildCount() - 1);
  const int current = SiblingIndex();
  // Taking this node out shifts those between, so going down it lands before the child at that
  // index and going up after it: A moved from 0 to 2 in A B C D gives B C A D.
  if (index < current) Item()->stackBefore(parent.Child(index).Item());
  if (index > current) Item()->stackAfter(parent.Child(index).Item());
  if (index != current) parent.State()->ChildrenRestacked();
}

void Node::SetParent(Node parent) const {
  NodeState* state = State();
  if (!*this || !parent.Item()) return;
  if (Parent() == parent) return SetAsLastSibling();
  // The position is read before the move, while the old parent still gives it.
  state->Reparent(*parent.Item(), Position());
  state->UpdateActivity();
}

void Node::SetParentKeepingWorldPosition(Node parent) const {
  // Has to be read before SetParent, which keeps the local position and so may change the place on
  // the screen.
  const Vec2 position = WorldPosition();
  SetParent(std::move(parent));
  SetWorldPosition(position);
}

bool Node::Active() const { return Item() && State()->active; }

bool Node::ActiveInHierarchy() const { return Item() && State()->activeInHierarchy; }

void Node::SetActive(bool active) const {
  NodeState* state = State();
  if (!*this) return;
  state->active = active;
  // Both switches must be on, so waking a node does not show one that SetDrawn has hidden.
  state->item.setVisible(active && state->drawn);
  state->UpdateActivity();
}

bool Node::Drawn() const { return Item() && State()->drawn; }

void Node::SetDrawn(bool drawn) const {
  if (NodeState* state = State()) {
    state->drawn = drawn;
    state->item.setVisible(drawn && state->active);
  }
}

bool Node::Shown() const { return Item() && Item()->isVisible(); }

Vec2 Node::Position() const {
  // Walkers look at places many times a step: one look at the owner.
  const NodeState* state = State();
  return state ? state->Position() : Vec2{};
}

void Node::SetPosition(Vec2 position) const {
  // The item moves when waiting places are next carried out. An unpinned child of a row, a layout
  // or a scroll view ignores the call, since its parent places it.
  if (NodeState* state = State()) state->Pin(position);
}

Rect Node::WorldRect() const {
  QQuickItem* item = Item();
  if (!item) return {};
  LayOutAbove(*item);
  const QQuickItem& world = *Stage::Current().Root().Item();
  const QRectF box = item->mapRectToItem(&world, {0, 0, item->width(), item->height()});
  // Qt's y points down, so the box's bottom left is the corner with the least x and y here.
  return {NodeState::FromItemPoint(world, box.bottomLeft()), NodeState::FromItemPoint(world, box.topRight())};
}

Vec2 Node::ToWorld(Vec2 local) const {
  QQuickItem* item = Item();
  if (!item) return local;
  LayOutAbove(*item);
  const QQuickItem& world = *Stage::Current().Root().Item();
  // Local points count from the pivot with y upwards, Qt's from the top left with y downwards. A
  // local (0, 0) is thus the pivot, on which WorldPosition relies.
  return NodeState::FromItemPoint(world, item->mapToItem(&world, NodeState::ToItemPoint(*item, local)));
}

Vec2 Node::FromWorld(Vec2 point) const {
  QQuickItem* item = Item();
  if (!item) return point;
  LayOutAbove(*item);
  const QQuickItem& world = *Stage::Current().Root().Item();
  return NodeState::FromItemPoint(*item, item->mapFromItem(&world, NodeState::ToItemPoint(world, point)));
}

Vec2 Node::Size() const {
  QQuickItem* item = Item();
  if (!item) return {};
  // Anchors to a sibling size the item by where that sibling is.
  State()->WriteOwn();
  if (State()->NeighboursWait()) NodeState::PlaceWaiting();
  // Rows, texts and the like work out their size when polished, which would otherwise wait for the
  // next frame.
  item->ensurePolished();
  return {static_cast<float>(item->width()), static_cast<float>(item->height())};
}

void Node::SetSize(Vec2 size) const {
  if (!Item()) return;
  // Pins the node where it stands, which releases anchors that would hold the old size. A pinned
  // node then grows about its pivot: from 100 to 120 wide about its centre, it gains 10 on each
  // side.
  SetPosition(Position());
  // Written as QML would, so that a binding of the template does not bring the old size back.
  QQmlProperty::write(Item(), "width", size.x);
  QQmlProperty::write(Item(), "height", size.y);
}

void Node::Stretch() const {
  if (NodeState* state = State()) {
    // A pin left in place would move the item at the next change of size, against the anchor set
    // below.
    state->Unpin();
    state->item.property("anchors").value<QObject*>()->setProperty(
        "fill", QVariant::fromValue(state->item.parentItem()));
  }
}

void Node::SetPivot(Pivot pivot) const {
  if (NodeState* state = State()) {
    // A pin counts from the old pivot, so it is carried out and dropped first. If it were kept,
    // the next placing would shift the node by the distance between the two pivots.
    state->Unpin();
    // The cast needs Pivot to list its points in the order of Qt's enum.
    state->item.setTransformOrigin(static_cast<QQuickItem::TransformOrigin>(pivot));
  }
}

Vec2 Node::Scale() const { return Item() ? State()->Scale() : Vec2{1, 1}; }

void Node::SetScale(Vec2 scale) const {
  if (NodeState* state = State()) state->SetScale(scale);
}

// Qt turns clockwise: 90 here is -90 on the item.
float Node::Rotation() const { return Item() ? static_cast<float>(-Item()->rotation()) : 0; }

void Node::SetRotation(float degrees) const {
  if (Item()) Item()->setRotation(-degrees);
}

float Node::Opacity() const { return Item() ? static_cast<float>(Item()->opacity()) : 0; }

void Node::SetOpacity(float opacity) const {
  if (Item()) Item()->setOpacity(opacity);
}

void Node::ChangeBeforeShown(std::function<void()> change) const {
  if (NodeState* state = State()) state->WriteLater(std::move(change));
}

void Node::SetLook(std::string_view look) const {
  if (Item()) Item()->setState(ToQt(look));
}

std::string Node::Row() const { return Item() ? Item()->property("row").toString().toStdString() : ""; }

Lifetime Node::Life() const { return *this ? State()->scope.Life() : Lifetime(); }

void Node::EndLife() const {
  // Renewing ends the lives handed out so far and leaves the node able to give new ones, as one
  // that returns from a pool needs.
  if (NodeState* state = State()) state->ForEachBelow([](NodeState& below) { below.scope.Renew(); });
}

void Node::Destroy() const {
  // A second call stops here, so the item is not queued for deletion twice.
  if (!*this) return;
  // Comes before the marking below, since SetActive and SetParent ignore a destroyed node.
  // Components that were running get their OnDisable while the node still counts as alive.
  SetActive(false);
  SetParent(Stage::Current().Backstage());
  EndLife();
  State()->ForEachBelow([](NodeState& below) { below.destroyed = true; });
  // Waiting for the frame's end lets a component destroy its own node and still return from its
  // callback. The weak owner covers an item that Qt deletes sooner, such as along with its parent.
  Loop::Current().AtFrameEnd([weak = owner_] {
    const auto state = weak.lock();
    if (!state) return;
    // Components go first, while the items that their destructors may reach still exist.
    state->DropComponents();
    delete &state->item;
  });
}

std::vector<Component*> Node::Components() const {
  std::vector<Component*> components;
  if (NodeState* state = State()) {
    for (const auto& component : state->components) {
      components.push_back(component.get());
    }
  }
  return components;
}

Component& Node::Attach(std::unique_ptr<Component> component) const {
  NodeState* state = State();
  if (!state) throw std::logic_error("a component needs a node that exists");
  // The reference is to the component itself, not to its slot in the list, so it holds even when
  // Awake attaches more and the list grows.
  Component& attached = *state->components.emplace_back(std::move(component));
  attached.Awake();
  attached.UpdateRunning();
  return attached;
}

}  // namespace wuguan
