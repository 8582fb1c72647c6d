#include "engine/scene/NodeState.h"

#include <QMatrix4x4>
#include <QMetaProperty>
#include <QQuickWindow>
#include <array>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "engine/system/Log.h"
#include "engine/system/Runtime.h"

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
  return item && (item->inherits("QQuickBasePositioner") || item->inherits("QQuickLayout") ||
                  item->inherits("wuguan::ScrollItem") || item->property("arranges").toBool());
}

bool ActiveAbove(const QQuickItem& item) {
  for (const QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
    if (const NodeState* state = NodeState::Existing(above)) return state->activeInHierarchy;
  }
  return true;
}

void LayOutShownBelow(QQuickItem& item);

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
  const QMetaObject* meta = anchors->metaObject();
  const auto beside = [&](const QQuickItem* to) { return to && to != item.parentItem(); };
  for (const char* name : kItems) {
    if (beside(meta->property(meta->indexOfProperty(name)).read(anchors).value<QQuickItem*>())) return true;
  }
  for (const char* name : kLines) {
    const auto to = ItemOfLine(meta->property(meta->indexOfProperty(name)).read(anchors));
    if (!to || beside(*to)) return true;
  }
  return false;
}

void CollectBelow(QQuickItem& item, std::vector<std::shared_ptr<NodeState>>& states) {
  if (NodeState::Existing(&item)) states.push_back(NodeState::Of(&item));
  for (QQuickItem* child : item.childItems()) CollectBelow(*child, states);
}

}  // namespace

NodeState::NodeState(QQuickItem& item) : item(item) {}

NodeState::~NodeState() {
  if (const auto parent = waitingUnder_.lock(); parent && placeWaits_) --parent->waitingChildren_;
  for (const auto& watcher : pinWatchers_) QObject::disconnect(watcher);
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
  ForEachBelow([](NodeState& state) { state.activeInHierarchy = state.active && ActiveAbove(state.item); });
  ForEachBelow([](NodeState& state) {
    for (std::size_t i = 0; i < state.components.size(); ++i) state.components[i]->UpdateRunning();
  });
}

void NodeState::ForEachBelow(const std::function<void(NodeState&)>& visit) {
  std::vector<std::shared_ptr<NodeState>> states;
  CollectBelow(item, states);
  for (const auto& state : states) visit(*state);
}

void NodeState::DropComponents() {
  ForEachBelow([](NodeState& state) { const auto dropped = std::move(state.components); });
}

QPointF NodeState::ToItemPoint(const QQuickItem& item, Vec2 local) {
  const int origin = item.transformOrigin();
  return {item.width() * (origin % 3) / 2 + local.x, item.height() * (origin / 3) / 2 - local.y};
}

Vec2 NodeState::FromItemPoint(const QQuickItem& item, QPointF point) {
  const QPointF offset = point - ToItemPoint(item, {});
  return {static_cast<float>(offset.x()), static_cast<float>(-offset.y())};
}

Vec2 NodeState::Position() const {
  if (pin_) return *pin_;
  if (!item.parentItem()) return {};
  // An item that is not pinned moves with the parent's place by a binding on it, or with a sibling's by its
  // anchors; walkers are looked at every step, and placing every item for each look would undo the waiting.
  if (NeighboursWait()) PlaceWaiting();
  for (QQuickItem* above = item.parentItem(); above; above = above->parentItem()) above->ensurePolished();
  return FromItemPoint(*item.parentItem(), item.position() + ToItemPoint(item, {}));
}

bool NodeState::NeighboursWait() const {
  const NodeState* parent = Existing(item.parentItem());
  if (!parent || (!parent->placeWaits_ && parent->waitingChildren_ == 0)) return false;
  if (parent->placeWaits_) return true;
  if (!anchoredBesideParent_) anchoredBesideParent_ = AnchoredBesideParent(item);
  return *anchoredBesideParent_;
}

void NodeState::Pin(Vec2 position) {
  if (!pin_) {
    if (!item.parentItem() || PlacesItsChildren(item.parentItem())) return;
    ReleaseAnchors();
    for (QQuickItem* watched : {&item, item.parentItem()}) {
      for (const auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged}) {
        pinWatchers_.push_back(QObject::connect(watched, signal, &item, [this] { Place(); }));
      }
    }
  }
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
}

std::size_t NodeState::Listed() {
  const auto* waiting = Runtime::Find<WaitingPlaces>();
  return waiting ? waiting->states.size() + waiting->writes.size() : 0;
}

qreal NodeState::PlacedBottom() const {
  if (!placeWaits_) return item.y() + item.height();
  return placedBottom_ - pin_->y;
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

std::vector<NodeState*>& NodeState::ChildStates(const QList<QQuickItem*>& children) {
  if (!watchingChildren_) {
    watchingChildren_ = true;
    QObject::connect(&item, &QQuickItem::childrenChanged, &item, [this] { childStates_.clear(); });
  }
  const bool same = std::ranges::equal(children, childStates_, {}, {},
                                       [](const NodeState* state) { return state ? &state->item : nullptr; });
  if (!same) {
    childStates_.clear();
    for (QQuickItem* child : children) {
      NodeState* state = Existing(child);
      childStates_.push_back(state ? state : Of(child).get());
    }
  }
  return childStates_;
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
  for (QQuickItem* child : item.childItems()) LayOutShownBelow(*child);
  item.ensurePolished();
}

}  // namespace

}  // namespace wuguan
