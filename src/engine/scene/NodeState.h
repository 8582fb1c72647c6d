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
  // Visits this state and those below it, parents first.
  void ForEachBelow(const std::function<void(NodeState&)>& visit);

  // Destroys the components of this node and of those below it.
  void DropComponents();

  static QPointF ToItemPoint(const QQuickItem& item, Vec2 local);
  static Vec2 FromItemPoint(const QQuickItem& item, QPointF point);
  Vec2 Position() const;
  // Keeps the pivot at `position`, also when the item or its parent changes size. The item itself moves
  // when something reads where items are or the window draws: a walker that moves every step pays once
  // for all the steps between two frames.
  void Pin(Vec2 position);
  void Unpin();
  // Runs `write` in place of an earlier one that has not run yet, once the window draws or something reads
  // the stage or this item. For a change to the item alone, that may come many times between two frames.
  void WriteLater(std::function<void()> write);
  // Runs the change that waits, if any.
  void WriteOwn();
  // Moves every item whose pinned place has not reached it yet, after the changes that wait. Whatever reads
  // the geometry of items from Qt, or has Qt read it, calls this first.
  static void PlaceWaiting();
  // How many items are on the lists of those to place or to write, which hold each item once.
  static std::size_t Listed();
  // The same for the item and those above it, which is all that mapping a point through it needs.
  static void PlaceAbove(QQuickItem& item);
  // The children's states in their order, for a look at each of them every step. The list is made again
  // when the children change or change places, unless whoever restacks them puts it in the new order.
  std::vector<NodeState*>& ChildStates(const QList<QQuickItem*>& children);
  // The item's bottom edge in its parent's box, as it will be once the item is placed.
  qreal PlacedBottom() const;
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

  std::function<void()> waitingWrite_;
  std::optional<Vec2> pin_;
  bool placeWaits_ = false;
  // Whether the item is on the list of those to place, or to write, at the next drawing.
  bool listedToPlace_ = false;
  bool listedToWrite_ = false;
  // The bottom edge that the item will have in its parent's box, less the pinned height, while it waits.
  qreal placedBottom_ = 0;
  // The parent's state while this item waits, which counts its waiting children.
  std::weak_ptr<NodeState> waitingUnder_;
  int waitingChildren_ = 0;
  // Emptied when a child comes or goes, since one that goes takes its state with it.
  std::vector<NodeState*> childStates_;
  bool watchingChildren_ = false;
  // Found at the first look, since templates set anchors once.
  mutable std::optional<bool> anchoredBesideParent_;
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
