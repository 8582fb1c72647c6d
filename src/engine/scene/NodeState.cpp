#include "engine/scene/NodeState.h"

#include <QMatrix4x4>
#include <QMetaProperty>
#include <array>
#include <unordered_map>

#include "engine/scene/Component.h"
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

void CollectBelow(QQuickItem& item, std::vector<std::shared_ptr<NodeState>>& states) {
  if (NodeState::Existing(&item)) states.push_back(NodeState::Of(&item));
  for (QQuickItem* child : item.childItems()) CollectBelow(*child, states);
}

}  // namespace

NodeState::NodeState(QQuickItem& item) : item(item) {}

NodeState::~NodeState() {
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
  LayOutAbove(item);
  return FromItemPoint(*item.parentItem(), item.position() + ToItemPoint(item, {}));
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
  Place();
}

void NodeState::Unpin() {
  for (const auto& watcher : std::exchange(pinWatchers_, {})) QObject::disconnect(watcher);
  pin_.reset();
}

void NodeState::Place() {
  if (item.parentItem()) item.setPosition(ToItemPoint(*item.parentItem(), *pin_) - ToItemPoint(item, {}));
}

void NodeState::ReleaseAnchors() {
  static constexpr std::array kLines = {"fill", "centerIn", "left",          "right", "horizontalCenter",
                                        "top",  "bottom",   "verticalCenter"};
  // Items come and go by the hundred, and their anchors are all of one class: the properties are looked up
  // by name once.
  static const QMetaProperty anchorsOfItem =
      QQuickItem::staticMetaObject.property(QQuickItem::staticMetaObject.indexOfProperty("anchors"));
  auto* anchors = anchorsOfItem.read(&item).value<QObject*>();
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

void LayOutAbove(QQuickItem& item) {
  for (QQuickItem* above = item.parentItem(); above; above = above->parentItem()) above->ensurePolished();
}

void LayOutBelow(QQuickItem& item) {
  if (!item.isVisible()) return;
  for (QQuickItem* child : item.childItems()) LayOutBelow(*child);
  item.ensurePolished();
}

}  // namespace wuguan
