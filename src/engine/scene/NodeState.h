#pragma once

#include <QColor>
#include <QQuickItem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Color.h"
#include "engine/scene/Node.h"
#include "engine/system/QtText.h"

namespace wuguan {

class AxisScale;

// What the engine knows of an item beyond what Qt does. It is the one place where the game's coordinates
// (from the pivot, y up) meet Qt's (from the top left, y down). Lives exactly as long as its item.
class NodeState {
 public:
  explicit NodeState(QQuickItem& item);
  ~NodeState();

  // The item's state, made when it has none yet.
  static std::shared_ptr<NodeState> Of(QQuickItem* item);
  static NodeState* Existing(const QQuickItem* item);

  // Hands a change of `active`, or of parent, down to every component that it wakes or puts to rest.
  void UpdateActivity();
  // Visits this state and those below it, parents first. Those found are kept until the visits end, also
  // when a visit takes some of them off the stage.
  template <class Visit>
  void ForEachBelow(Visit&& visit) {
    for (const std::shared_ptr<NodeState>& state : StatesBelow()) visit(*state);
  }
  std::vector<std::shared_ptr<NodeState>> StatesBelow();

  // Destroys the components of this node and of those below it.
  void DropComponents();

  static QPointF ToItemPoint(const QQuickItem& item, Vec2 local) {
    const int origin = item.transformOrigin();
    return {item.width() * (origin % 3) / 2 + local.x, item.height() * (origin / 3) / 2 - local.y};
  }
  static Vec2 FromItemPoint(const QQuickItem& item, QPointF point) {
    const QPointF offset = point - ToItemPoint(item, {});
    return {static_cast<float>(offset.x()), static_cast<float>(-offset.y())};
  }
  // Walkers are pinned and read many times a step; a place that Qt keeps is read from the item.
  Vec2 Position() const { return pin_ ? *pin_ : PlaceInParent(); }
  // Keeps the pivot at `position`, also when the item or its parent changes size. The item itself moves
  // when something reads where items are or the window draws: a walker that moves every step pays once
  // for all the steps between two frames.
  void Pin(Vec2 position);
  void Unpin();
  // Becomes the last child of `parent`, pinned at `position` in it, as if unpinned, moved and pinned again.
  void Reparent(QQuickItem& parent, Vec2 position);
  // Runs `write` in place of an earlier one that has not run yet, once the window draws or something reads
  // the stage or this item. For a change to the item alone, that may come many times between two frames.
  void WriteLater(std::function<void()> write);
  // Runs the change that waits, if any.
  void WriteOwn();
  // The item's picture has changed, such as a figure's pose: Qt hears of it, if the item is shown then, once
  // the window draws or something reads where items are. A hall that is not drawn pays nothing for a pose
  // that changes every step.
  void RepaintLater() {
    if (!std::exchange(repaintWaits_, true)) ListToRepaint();
  }
  // Moves every item whose pinned place has not reached it yet, after the changes that wait. Whatever reads
  // the geometry of items from Qt, or has Qt read it, calls this first.
  static void PlaceWaiting();
  // How many items are on the lists of those to place or to write, which hold each item once.
  static std::size_t Listed();
  // The same for the item and those above it, which is all that mapping a point through it needs.
  static void PlaceAbove(QQuickItem& item);
  // The children's states in the order in which they stand, for a look at each of them every step. The list
  // is made again when a child comes or goes, and whoever changes its order calls RestackLater().
  std::vector<NodeState*>& ChildStates();
  // The children stand in the new order of ChildStates(). Qt hears of it, which costs a walk over the
  // siblings for each one that moves, once the window draws, something reads the children's order or
  // where items are, or a child comes or goes.
  void RestackLater();
  // Someone else has restacked the children in Qt.
  void ChildrenRestacked() { childStatesKnown_ = false; }
  // Hands an order that waits, if any, to Qt.
  void RestackOwn();
  // The same for an item that may be one of them, found without a look-up of its state.
  static void RestackIfWaiting(const QQuickItem& item);
  // The same for every item whose children wait to be restacked.
  static void RestackWaiting();
  // The item's bottom edge in its parent's box, as it will be once the item is placed.
  qreal PlacedBottom() const {
    if (!placeWaits_) return item.y() + item.height();
    return placedBottom_ - pin_->y;
  }
  // Whether a sibling or the parent waits to be placed: then anchors and bindings may not yet have moved
  // this item.
  bool NeighboursWait() const;
  void ReleaseAnchors();
  Vec2 Scale() const;
  void SetScale(Vec2 scale);

  QQuickItem& item;
  std::vector<std::unique_ptr<Component>> components;
  Scope scope;
  bool active = true;
  bool drawn = true;
  bool activeInHierarchy = true;
  bool destroyed = false;

 private:
  void Place();
  void AwaitPlace();
  void WatchSizes(bool ownToo);
  void ListToRepaint();
  void FollowChildren();
  Vec2 PlaceInParent() const;
  // The parent's state, found once for each parent.
  const NodeState* ParentState() const;

  std::function<void()> waitingWrite_;
  std::optional<Vec2> pin_;
  bool placeWaits_ = false;
  // Whether the item is on the list of those to place, or to write, at the next drawing.
  bool listedToPlace_ = false;
  bool listedToWrite_ = false;
  bool repaintWaits_ = false;
  // The bottom edge that the item will have in its parent's box, less the pinned height, while it waits.
  qreal placedBottom_ = 0;
  // The parent's state while this item waits, which counts its waiting children.
  std::weak_ptr<NodeState> waitingUnder_;
  int waitingChildren_ = 0;
  // Made again when a child comes or goes, since one that goes takes its state with it.
  std::vector<NodeState*> childStates_;
  bool childStatesKnown_ = false;
  // Whether Qt has yet to hear of the order of childStates_, and whether the item is on the list for that.
  bool restackWaits_ = false;
  bool listedToRestack_ = false;
  QMetaObject::Connection childrenWatcher_;
  // Found at the first look, since templates set anchors once.
  mutable std::optional<bool> anchoredBesideParent_;
  // The parent that parentState_ belongs to. A state goes with its item, so one that is still there is that
  // of the item that is still the parent.
  mutable const QQuickItem* parentItem_ = nullptr;
  mutable const NodeState* parentState_ = nullptr;
  mutable std::weak_ptr<const NodeState> parentOwner_;
  // Those of the item's size, then those of the parent's, while the item is pinned.
  std::vector<QMetaObject::Connection> pinWatchers_;
  AxisScale* axisScale_ = nullptr;
};

inline Node NodeOf(QQuickItem* item) { return Node(NodeState::Of(item)); }

// The item of a handle whose kind is known, or null when it is gone.
template <class Item>
Item* ItemOf(const Node& node) {
  return static_cast<Item*>(node.Item());
}

// A property of a handle's item, for as long as there is one.
inline QVariant Read(const Node& node, const char* property) {
  return node.Item() ? node.Item()->property(property) : QVariant();
}
inline void Write(const Node& node, const char* property, const QVariant& value) {
  if (node.Item()) node.Item()->setProperty(property, value);
}

// Qt lays out rows, columns and grids just before it draws; the game may ask where things are sooner.
void LayOutAbove(QQuickItem& item);
void LayOutBelow(QQuickItem& item);

inline QColor ToQt(Color color) { return QColor::fromRgbF(color.r, color.g, color.b, color.a); }
inline Color FromQt(const QColor& color) {
  return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

}  // namespace wuguan
