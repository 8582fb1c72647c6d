#include "engine/scene/NodeState.h"

#include <QtQml/qqmlprivate.h>
#include <QMatrix4x4>
#include <QMetaProperty>
#include <QQuickWindow>
#include <array>
#include <cstring>
#include <typeinfo>
#include <unordered_map>

#include "engine/figure/FigureItem.h"
#include "engine/scene/Component.h"
#include "engine/system/Log.h"
#include "engine/system/Runtime.h"
#include "engine/ui/PictureItem.h"
#include "engine/ui/TouchItem.h"

namespace wuguan {

// Scales the two axes apart, which an item cannot do by itself.
class AxisScale : public QQuickTransform {
 public:
  explicit AxisScale(QQuickItem& item) : QQuickTransform(&item), item_(item) {
    appendToItem(&item);
    connect(&item, &QQuickItem::widthChanged, this, &AxisScale::update);
    connect(&item, &QQuickItem::heightChanged, this, &AxisScale::update);
  }

  Vec2 Factors() const { return factors_; }
  void SetFactors(Vec2 factors) {
    if (std::exchange(factors_, factors) != factors) update();
  }

  void applyTo(QMatrix4x4* matrix) const override {
    const QVector3D pivot(NodeState::ToItemPoint(item_, {}));
    matrix->translate(pivot);
    matrix->scale(factors_.x, factors_.y);
    matrix->translate(-pivot);
  }

 private:
  QQuickItem& item_;
  Vec2 factors_{1, 1};
};

namespace {

using StateTable = std::unordered_map<const QQuickItem*, std::shared_ptr<NodeState>>;

// The items pinned somewhere new since they were last placed, in the order in which they first moved.
struct WaitingPlaces {
  std::vector<std::weak_ptr<NodeState>> states;
  // Those that went while they waited stay until the next placing, or until the list is swept.
  std::size_t sweptSize = 0;
  // The items with a change that waits for the window to draw or for a look at them.
  std::vector<std::weak_ptr<NodeState>> writes;
  std::size_t sweptWrites = 0;
  // The items whose children stand in an order that Qt has not heard of yet.
  struct Restack {
    std::weak_ptr<NodeState> state;
    const QQuickItem* item;
  };
  std::vector<Restack> restacks;
  std::size_t sweptRestacks = 0;
  // The items whose picture has changed since the window last drew. A hall that is not drawn lists each
  // figure that comes while guests come and go for hours, and those that went are swept like the others.
  std::vector<std::weak_ptr<NodeState>> repaints;
  std::size_t sweptRepaints = 0;
};

// A list of the waiting, rid of those that went once it has doubled since it was last.
std::vector<std::weak_ptr<NodeState>>& Swept(std::vector<std::weak_ptr<NodeState>>& list,
                                             std::size_t& swept) {
  constexpr std::size_t kLeastSwept = 64;
  if (list.size() >= 2 * std::max(swept, kLeastSwept)) {
    std::erase_if(list, [](const std::weak_ptr<NodeState>& state) { return state.expired(); });
    swept = list.size();
  }
  return list;
}

void WakeWindow(const QQuickItem& item) {
  if (auto* window = item.window()) window->update();
}

// A scroll view places its content by the offset scrolled, so a size given to the content must not pin it.
bool PlacesItsChildren(const QQuickItem* item) {
  // Only grids have the switch, and a look-up by name costs many times a look at the class.
  return item && (item->inherits("QQuickBasePositioner") || item->inherits("QQuickLayout") ||
                  item->inherits("wuguan::ScrollItem") ||
                  (item->inherits("wuguan::GridItem") && item->property("arranges").toBool()));
}

bool ActiveAbove(const QQuickItem& item) {
  for (const QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
    if (const NodeState* state = NodeState::Existing(above)) return state->activeInHierarchy;
  }
  return true;
}

void LayOutShownBelow(QQuickItem& item);

// Whether polishing the item does nothing: it is of a class that lays out nothing when polished. The engine's
// own items and the plain ones of templates are, and so is the window's root; rows, grids, texts and the like
// are not, and neither is any class not named here.
template <class Item>
bool OfClass(const QQuickItem& item) {
  return typeid(item) == typeid(Item) || typeid(item) == typeid(QQmlPrivate::QQmlElement<Item>);
}
bool PolishesNothing(const QQuickItem& item) {
  if (OfClass<QQuickItem>(item) || OfClass<PictureItem>(item) || OfClass<ButtonItem>(item) ||
      OfClass<SinkButtonItem>(item) || OfClass<FigureItem>(item)) {
    return true;
  }
  return !item.parentItem() && std::strcmp(item.metaObject()->className(), "QQuickRootItem") == 0;
}

const QMetaProperty& AnchorsOfItem() {
  static const QMetaProperty anchors =
      QQuickItem::staticMetaObject.property(QQuickItem::staticMetaObject.indexOfProperty("anchors"));
  return anchors;
}

// The item that an anchor line holds on to. A line is a value of Qt's own that opens with its item, null
// for a line that is not set; a value of any other shape might hold on to anything.
std::optional<const QQuickItem*> ItemOfLine(const QVariant& line) {
  static const QMetaType kLine = QMetaType::fromName("QQuickAnchorLine");
  if (!kLine.isValid() || line.metaType() != kLine || kLine.sizeOf() < qsizetype{sizeof(void*)}) {
    return std::nullopt;
  }
  return *static_cast<const QQuickItem* const*>(line.constData());
}

// Whether the item's anchors hold on to a sibling, whose place then moves it.
bool AnchoredBesideParent(const QQuickItem& item) {
  static constexpr std::array kItems = {"fill", "centerIn"};
  static constexpr std::array kLines = {"left",   "right",          "horizontalCenter", "top",
                                        "bottom", "verticalCenter", "baseline"};
  const auto* anchors = AnchorsOfItem().read(&item).value<QObject*>();
  if (!anchors) return false;
  // Every item's anchors are of one class, whose properties are looked up by name once.
  struct Properties {
    explicit Properties(const QMetaObject* of) : of(of) {
      for (std::size_t at = 0; at < kItems.size(); ++at) {
        items[at] = of->property(of->indexOfProperty(kItems[at]));
      }
      for (std::size_t at = 0; at < kLines.size(); ++at) {
        lines[at] = of->property(of->indexOfProperty(kLines[at]));
      }
    }
    const QMetaObject* of;
    std::array<QMetaProperty, kItems.size()> items;
    std::array<QMetaProperty, kLines.size()> lines;
  };
  static const Properties usual(anchors->metaObject());
  const std::optional<Properties> other = anchors->metaObject() == usual.of
                                              ? std::nullopt
                                              : std::make_optional<Properties>(anchors->metaObject());
  const Properties& properties = other ? *other : usual;
  const auto beside = [&](const QQuickItem* to) { return to && to != item.parentItem(); };
  for (const QMetaProperty& property : properties.items) {
    if (beside(property.read(anchors).value<QQuickItem*>())) return true;
  }
  for (const QMetaProperty& property : properties.lines) {
    const auto to = ItemOfLine(property.read(anchors));
    if (!to || beside(*to)) return true;
  }
  return false;
}

// Which of the children can stay where they are, given their old places in their new order: the longest run
// of them that already stands in order. Those at either end that keep their places are in every such run, so
// the search covers only the stretch between them.
std::vector<char> Staying(const std::vector<int>& order) {
  const int count = static_cast<int>(order.size());
  std::vector<char> staying(count, 1);
  int first = 0, last = count - 1;
  while (first < count && order[first] == first) ++first;
  while (last > first && order[last] == last) --last;
  // The last child of the best run of each length so far, by its place in `order`, and each one's forerunner.
  std::vector<int> ends;
  std::vector<int> before(count, -1);
  for (int at = first; at <= last; ++at) {
    staying[order[at]] = 0;
    const auto place = std::ranges::lower_bound(ends, order[at], {}, [&](int end) { return order[end]; });
    if (place != ends.begin()) before[at] = *std::prev(place);
    if (place == ends.end()) {
      ends.push_back(at);
    } else {
      *place = at;
    }
  }
  for (int at = ends.empty() ? -1 : ends.back(); at >= 0; at = before[at]) staying[order[at]] = 1;
  return staying;
}

// Components are visited in the order in which their nodes stand.
void CollectBelow(QQuickItem& item, const StateTable& table,
                  std::vector<std::shared_ptr<NodeState>>& states) {
  if (const auto found = table.find(&item); found != table.end() && found->second) {
    found->second->RestackOwn();
    states.push_back(found->second);
  }
  // A list of Qt's that is not const would copy itself for the walk.
  const QList<QQuickItem*> children = item.childItems();
  for (QQuickItem* child : children) CollectBelow(*child, table, states);
}

}  // namespace

NodeState::NodeState(QQuickItem& item) : item(item) {}

NodeState::~NodeState() {
  if (const auto parent = waitingUnder_.lock(); parent && placeWaits_) --parent->waitingChildren_;
  for (const auto& watcher : pinWatchers_) QObject::disconnect(watcher);
  for (const auto& watcher : placeWatchers_) QObject::disconnect(watcher);
  QObject::disconnect(childrenWatcher_);
}

std::shared_ptr<NodeState> NodeState::Of(QQuickItem* item) {
  if (!item) return nullptr;
  auto& table = Runtime::State<StateTable>();
  auto& state = table[item];
  if (!state) {
    state = std::make_shared<NodeState>(*item);
    state->activeInHierarchy = ActiveAbove(*item);
    // Qt deletes some items late, when the run and its table may be gone.
    QObject::connect(item, &QObject::destroyed, [&table, item, weak = std::weak_ptr(state)] {
      if (!weak.expired()) table.extract(item);
    });
  }
  return state;
}

NodeState* NodeState::Existing(const QQuickItem* item) {
  const auto& table = Runtime::State<StateTable>();
  const auto found = table.find(item);
  return found == table.end() ? nullptr : found->second.get();
}

void NodeState::UpdateActivity() {
  if (activeInHierarchy == (active && ActiveAbove(item))) return;
  // All flags first, so that a callback sees the whole tree as it now is.
  const std::vector<std::shared_ptr<NodeState>> states = StatesBelow();
  for (const auto& state : states) state->activeInHierarchy = state->active && ActiveAbove(state->item);
  for (const auto& state : states) {
    for (std::size_t i = 0; i < state->components.size(); ++i) state->components[i]->UpdateRunning();
  }
}

std::vector<std::shared_ptr<NodeState>> NodeState::StatesBelow() {
  std::vector<std::shared_ptr<NodeState>> states;
  CollectBelow(item, Runtime::State<StateTable>(), states);
  return states;
}

void NodeState::DropComponents() {
  ForEachBelow([](NodeState& state) { const auto dropped = std::move(state.components); });
}

Vec2 NodeState::PlaceInParent() const {
  if (!item.parentItem()) return {};
  // An item that is not pinned moves with the parent's place by a binding on it, or with a sibling's by its
  // anchors; walkers are looked at every step, and placing every item for each look would undo the waiting.
  if (NeighboursWait()) PlaceWaiting();
  // Qt tells of every change to the boxes and pivots that a place comes from, and polishing above does
  // nothing while it is kept: a kept place is the one that would be read.
  if (knownPlace_) return *knownPlace_;
  for (QQuickItem* above = item.parentItem(); above; above = above->parentItem()) above->ensurePolished();
  const Vec2 place = FromItemPoint(*item.parentItem(), item.position() + ToItemPoint(item, {}));
  if (KeepsPlace()) knownPlace_ = place;
  return place;
}

bool NodeState::KeepsPlace() const {
  // Most items are looked at once or twice, for which watching would cost more than it saves.
  constexpr int kReadsBeforeWatching = 4;
  if (placeWatched_) return !polishedAbove_;
  if (++placeReads_ < kReadsBeforeWatching) return false;
  placeWatched_ = true;
  const auto forget = [this] { knownPlace_.reset(); };
  const auto watch = [&](const QQuickItem* of, auto signal) {
    placeWatchers_.push_back(QObject::connect(of, signal, &item, forget));
  };
  for (const auto signal : {&QQuickItem::xChanged, &QQuickItem::yChanged}) watch(&item, signal);
  for (const QQuickItem* of : std::array<const QQuickItem*, 2>{&item, item.parentItem()}) {
    for (const auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged}) watch(of, signal);
    watch(of, &QQuickItem::transformOriginChanged);
  }
  // A parent that moves to another may bring one that lays out when polished: the watching starts again.
  for (const QQuickItem* of = &item; of; of = of->parentItem()) {
    placeWatchers_.push_back(
        QObject::connect(of, &QQuickItem::parentChanged, &item, [this] { ForgetPlace(); }));
    if (of != &item && !PolishesNothing(*of)) polishedAbove_ = true;
  }
  return !polishedAbove_;
}

void NodeState::ForgetPlace() const {
  knownPlace_.reset();
  placeReads_ = 0;
  placeWatched_ = polishedAbove_ = false;
  for (const auto& watcher : std::exchange(placeWatchers_, {})) QObject::disconnect(watcher);
}

const NodeState* NodeState::ParentState() const {
  const QQuickItem* parent = item.parentItem();
  if (parent != parentItem_ || parentOwner_.expired()) {
    const auto& table = Runtime::State<StateTable>();
    const auto found = table.find(parent);
    parentItem_ = parent;
    parentState_ = found == table.end() ? nullptr : found->second.get();
    parentOwner_ = found == table.end() ? std::weak_ptr<const NodeState>() : found->second;
  }
  return parentState_;
}

bool NodeState::NeighboursWait() const {
  const NodeState* parent = ParentState();
  if (!parent || (!parent->placeWaits_ && parent->waitingChildren_ == 0)) return false;
  if (parent->placeWaits_) return true;
  if (!anchoredBesideParent_) anchoredBesideParent_ = AnchoredBesideParent(item);
  return *anchoredBesideParent_;
}

void NodeState::Pin(Vec2 position) {
  if (!pin_) {
    if (!item.parentItem() || PlacesItsChildren(item.parentItem())) return;
    ReleaseAnchors();
    WatchSizes(true);
  }
  pin_ = position;
  AwaitPlace();
}

void NodeState::WatchSizes(bool ownToo) {
  for (QQuickItem* watched : {&item, item.parentItem()}) {
    if (watched == &item && !ownToo) continue;
    for (const auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged}) {
      pinWatchers_.push_back(QObject::connect(watched, signal, &item, [this] { Place(); }));
    }
  }
}

void NodeState::Reparent(QQuickItem& parent, Vec2 position) {
  // A pinned item that stays pinned keeps the watchers of its own size: while it has no pin, they move
  // nothing.
  const bool keepOwn = pin_ && pinWatchers_.size() == 4 && !PlacesItsChildren(&parent);
  if (!keepOwn) {
    Unpin();
  } else {
    if (placeWaits_) Place();
    for (std::size_t at = 2; at < pinWatchers_.size(); ++at) QObject::disconnect(pinWatchers_[at]);
    pinWatchers_.resize(2);
    pin_.reset();
  }
  // A row or a column sets only one coordinate of its children, and leaves the other as it finds it.
  item.setPosition({});
  item.setParentItem(&parent);
  item.setParent(&parent);
  if (!keepOwn) return Pin(position);
  ReleaseAnchors();
  WatchSizes(false);
  pin_ = position;
  AwaitPlace();
}

void NodeState::Unpin() {
  // Whatever comes next, such as a new pivot, starts from where the node is.
  if (placeWaits_) Place();
  for (const auto& watcher : std::exchange(pinWatchers_, {})) QObject::disconnect(watcher);
  pin_.reset();
}

void NodeState::AwaitPlace() {
  if (placeWaits_) return;
  placeWaits_ = true;
  // Sizes and pivots stay as they are while it waits: a change of size places it at once, and so does a
  // new pivot.
  if (const QQuickItem* parent = item.parentItem()) {
    placedBottom_ = ToItemPoint(*parent, {}).y() - ToItemPoint(item, {}).y() + item.height();
  }
  if (const std::shared_ptr<NodeState> parent = Of(item.parentItem())) {
    ++parent->waitingChildren_;
    waitingUnder_ = parent;
  }
  // Placed on its own since, such as for a look at where it is, it may still be on the list.
  if (std::exchange(listedToPlace_, true)) return;
  auto& waiting = Runtime::State<WaitingPlaces>();
  if (waiting.states.empty()) WakeWindow(item);
  Swept(waiting.states, waiting.sweptSize).push_back(Of(&item));
}

void NodeState::Place() {
  if (std::exchange(placeWaits_, false)) {
    if (const auto parent = std::exchange(waitingUnder_, {}).lock()) --parent->waitingChildren_;
  }
  if (pin_ && item.parentItem()) {
    item.setPosition(ToItemPoint(*item.parentItem(), *pin_) - ToItemPoint(item, {}));
  }
}

void NodeState::WriteLater(std::function<void()> write) {
  waitingWrite_ = std::move(write);
  if (std::exchange(listedToWrite_, true)) return;
  auto& waiting = Runtime::State<WaitingPlaces>();
  if (waiting.writes.empty()) WakeWindow(item);
  Swept(waiting.writes, waiting.sweptWrites).push_back(Of(&item));
}

void NodeState::ListToRepaint() {
  auto& waiting = Runtime::State<WaitingPlaces>();
  if (waiting.repaints.empty()) WakeWindow(item);
  Swept(waiting.repaints, waiting.sweptRepaints).push_back(Of(&item));
}

void NodeState::WriteOwn() {
  if (!waitingWrite_) return;
  try {
    std::exchange(waitingWrite_, {})();
  } catch (const std::exception& failure) {
    Log::Fault("未处理的异常：{}", failure.what());
  }
}

void NodeState::PlaceWaiting() {
  auto* waiting = Runtime::Find<WaitingPlaces>();
  if (!waiting) return;
  // A change of text may change a size, and so a place.
  while (!waiting->writes.empty()) {
    for (const auto& weak : std::exchange(waiting->writes, {})) {
      if (const auto state = weak.lock()) {
        state->listedToWrite_ = false;
        state->WriteOwn();
      }
    }
    waiting->sweptWrites = 0;
  }
  // Moving one item may pin another, which then joins the list.
  while (!waiting->states.empty()) {
    for (const auto& weak : std::exchange(waiting->states, {})) {
      if (const auto state = weak.lock()) {
        state->listedToPlace_ = false;
        if (state->placeWaits_) state->Place();
      }
    }
    waiting->sweptSize = 0;
  }
  // Whatever the changes above did, the order and the pictures are those of the frame to be drawn.
  RestackWaiting();
  for (const auto& weak : std::exchange(waiting->repaints, {})) {
    if (const auto state = weak.lock()) {
      state->repaintWaits_ = false;
      if (state->item.isVisible()) state->item.update();
    }
  }
  waiting->sweptRepaints = 0;
}

std::size_t NodeState::Listed() {
  const auto* waiting = Runtime::Find<WaitingPlaces>();
  return waiting ? waiting->states.size() + waiting->writes.size() + waiting->restacks.size() +
                       waiting->repaints.size()
                 : 0;
}

void NodeState::ReleaseAnchors() {
  static constexpr std::array kLines = {"fill", "centerIn", "left",          "right", "horizontalCenter",
                                        "top",  "bottom",   "verticalCenter"};
  // Items come and go by the hundred, and their anchors are all of one class: the properties are looked up
  // by name once.
  anchoredBesideParent_.reset();
  auto* anchors = AnchorsOfItem().read(&item).value<QObject*>();
  const QMetaObject* meta = anchors->metaObject();
  const auto lookUp = [](const QMetaObject* of) {
    std::vector<QMetaProperty> lines;
    for (const char* name : kLines) lines.push_back(of->property(of->indexOfProperty(name)));
    return lines;
  };
  static const QMetaObject* const usual = meta;
  static const std::vector<QMetaProperty> usualLines = lookUp(usual);
  const std::vector<QMetaProperty> otherLines = meta == usual ? std::vector<QMetaProperty>() : lookUp(meta);
  for (const QMetaProperty& line : meta == usual ? usualLines : otherLines) line.reset(anchors);
}

Vec2 NodeState::Scale() const {
  return (axisScale_ ? axisScale_->Factors() : Vec2{1, 1}) * static_cast<float>(item.scale());
}

void NodeState::SetScale(Vec2 scale) {
  const bool uniform = scale.x == scale.y;
  if (!uniform && !axisScale_) axisScale_ = new AxisScale(item);
  item.setScale(uniform ? scale.x : 1);
  if (axisScale_) axisScale_->SetFactors(uniform ? Vec2{1, 1} : scale);
}

void NodeState::PlaceAbove(QQuickItem& item) {
  for (QQuickItem* above = &item; above; above = above->parentItem()) {
    NodeState* state = Existing(above);
    if (!state) continue;
    if (state->placeWaits_) {
      state->Place();
    } else if (!state->pin_ && state->NeighboursWait()) {
      return PlaceWaiting();
    }
  }
}

std::vector<NodeState*>& NodeState::ChildStates() {
  if (!childrenWatcher_) {
    childrenWatcher_ =
        QObject::connect(&item, &QQuickItem::childrenChanged, &item, [this] { FollowChildren(); });
  }
  if (!std::exchange(childStatesKnown_, true)) {
    childStates_.clear();
    const QList<QQuickItem*> children = item.childItems();
    for (QQuickItem* child : children) {
      NodeState* state = Existing(child);
      childStates_.push_back(state ? state : Of(child).get());
    }
  }
  return childStates_;
}

void NodeState::FollowChildren() {
  // Qt tells of a child that came or went once its list of children has changed, and a child comes last.
  // Most often one came that has a state, or one went: the list follows, and an order that waits goes on
  // waiting. Otherwise that order is handed to Qt, and the list is made again when it is next needed.
  if (!childStatesKnown_) return;
  const QList<QQuickItem*> children = item.childItems();
  std::uintptr_t differing = 0;
  for (const QQuickItem* child : children) differing ^= reinterpret_cast<std::uintptr_t>(child);
  for (const NodeState* state : childStates_) differing ^= reinterpret_cast<std::uintptr_t>(&state->item);
  const auto count = static_cast<std::size_t>(children.size());
  if (count == childStates_.size() + 1 && reinterpret_cast<std::uintptr_t>(children.back()) == differing) {
    if (NodeState* came = Existing(children.back())) return childStates_.push_back(came);
  } else if (count + 1 == childStates_.size()) {
    const auto went = std::ranges::find(childStates_, differing, [](const NodeState* state) {
      return reinterpret_cast<std::uintptr_t>(&state->item);
    });
    if (went != childStates_.end()) {
      childStates_.erase(went);
      return;
    }
  }
  RestackOwn();
  childStatesKnown_ = false;
}

void NodeState::RestackLater() {
  if (std::exchange(restackWaits_, true)) return;
  WakeWindow(item);
  if (std::exchange(listedToRestack_, true)) return;
  auto& waiting = Runtime::State<WaitingPlaces>();
  constexpr std::size_t kLeastSwept = 64;
  if (waiting.restacks.size() >= 2 * std::max(waiting.sweptRestacks, kLeastSwept)) {
    std::erase_if(waiting.restacks,
                  [](const WaitingPlaces::Restack& listed) { return listed.state.expired(); });
    waiting.sweptRestacks = waiting.restacks.size();
  }
  waiting.restacks.push_back({Of(&item), &item});
}

void NodeState::RestackIfWaiting(const QQuickItem& item) {
  const auto* waiting = Runtime::Find<WaitingPlaces>();
  if (!waiting) return;
  for (const auto& listed : waiting->restacks) {
    if (listed.item != &item) continue;
    if (const auto state = listed.state.lock()) state->RestackOwn();
    return;
  }
}

void NodeState::RestackOwn() {
  if (!std::exchange(restackWaits_, false)) return;
  const QList<QQuickItem*> children = item.childItems();
  const int count = static_cast<int>(children.size());
  // Where each child that is to stand in order stands in Qt's list now.
  std::vector<std::pair<const QQuickItem*, int>> wanted;
  wanted.reserve(childStates_.size());
  for (std::size_t at = 0; at < childStates_.size(); ++at) {
    wanted.emplace_back(&childStates_[at]->item, static_cast<int>(at));
  }
  std::ranges::sort(wanted);
  std::vector<int> found(childStates_.size(), -1);
  std::vector<int> order;
  order.reserve(count);
  std::vector<int> newcomers;
  for (int at = 0; at < count; ++at) {
    const auto match =
        std::ranges::lower_bound(wanted, children[at], {}, &std::pair<const QQuickItem*, int>::first);
    if (match != wanted.end() && match->first == children[at]) {
      found[match->second] = at;
    } else {
      newcomers.push_back(at);
    }
  }
  for (const int at : found) {
    if (at >= 0) order.push_back(at);
  }
  order.insert(order.end(), newcomers.begin(), newcomers.end());

  // Whatever is restacked has to be drawn again: only those outside the longest run already in order move,
  // each just in front of the one that follows it, from the back.
  const std::vector<char> staying = Staying(order);
  for (int at = count - 1; at >= 0; --at) {
    QQuickItem* child = children[order[at]];
    if (staying[order[at]]) continue;
    if (at + 1 < count) {
      child->stackBefore(children[order[at + 1]]);
    } else if (QQuickItem* last = item.childItems().back(); last != child) {
      child->stackAfter(last);
    }
  }
}

void NodeState::RestackWaiting() {
  auto* waiting = Runtime::Find<WaitingPlaces>();
  if (!waiting || waiting->restacks.empty()) return;
  for (const auto& listed : std::exchange(waiting->restacks, {})) {
    if (const auto state = listed.state.lock()) {
      state->listedToRestack_ = false;
      state->RestackOwn();
    }
  }
  waiting->sweptRestacks = 0;
}

void LayOutAbove(QQuickItem& item) {
  NodeState::PlaceAbove(item);
  for (QQuickItem* above = item.parentItem(); above; above = above->parentItem()) above->ensurePolished();
}

void LayOutBelow(QQuickItem& item) {
  NodeState::PlaceWaiting();
  LayOutShownBelow(item);
}

namespace {

void LayOutShownBelow(QQuickItem& item) {
  if (!item.isVisible()) return;
  const QList<QQuickItem*> children = item.childItems();
  for (QQuickItem* child : children) LayOutShownBelow(*child);
  item.ensurePolished();
}

}  // namespace

}  // namespace wuguan
