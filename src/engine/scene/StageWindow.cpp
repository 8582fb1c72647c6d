/*
 * Fits the world into the window and feeds the TouchRouter. FitWorld runs again whenever the
 * window's size or the resolution changes, and keeps world, backstage and texture density in step.
 * Mouse and touch events are turned into world positions and end here, while other events go on to
 * Qt, with moved nodes placed before a frame is drawn.
 */
#include "engine/scene/StageWindow.h"

#include <QCoreApplication>
#include <QTouchEvent>

#include "engine/scene/NodeState.h"

namespace wuguan {
namespace {

constexpr float kUnitsPerWheelDegree = 1;

}  // namespace

StageWindow::StageWindow(QSize size)
    : world(*new QQuickItem(contentItem())),
      backstage(*new QQuickItem(contentItem())),
      textures(*this),
      router(world),
      reference_{static_cast<float>(size.width()), static_cast<float>(size.height())} {
  setColor(Qt::black);
  resize(size);
  FitWorld();
  NodeOf(&backstage).SetActive(false);
  connect(this, &QWindow::widthChanged, this, &StageWindow::FitWorld);
  connect(this, &QWindow::heightChanged, this, &StageWindow::FitWorld);
  connect(this, &QQuickWindow::frameSwapped, this, [this] { ++framesDrawn; });
  // Tied to the world, which the destructor deletes, so it cannot fire once the texture cache is
  // gone.
  connect(this, &QQuickWindow::sceneGraphInvalidated, &world, [this] { textures.Clear(); });
}

// Components go while every node still exists, and nodes while their templates and textures do.
StageWindow::~StageWindow() {
  // Every node is marked before the first component is dropped, so no component, as it goes, finds
  // a node that still passes for living.
  for (QQuickItem* top : {&world, &backstage}) {
    NodeState::Of(top)->ForEachBelow([](NodeState& state) {
      state.scope.Renew();
      state.destroyed = true;
    });
  }
  for (QQuickItem* top : {&world, &backstage}) NodeState::Of(top)->DropComponents();
  delete &world;
  delete &backstage;
  // A Repeater leaves its items for later, and there is no later for this run.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void StageWindow::SetResolution(Vec2 reference, float matchWidthOrHeight) {
  reference_ = reference;
  match_ = matchWidthOrHeight;
  FitWorld();
}

Vec2 StageWindow::ToWorld(QPointF pixel) const {
  return NodeState::FromItemPoint(world, world.mapFromScene(pixel));
}

bool StageWindow::event(QEvent* event) {
  const auto sendMouse = [&](Touch::Phase phase) {
    const auto& mouse = *static_cast<QMouseEvent*>(event);
    // Qt names no button in a move, so only presses and releases can be held to the left one.
    if (phase == Touch::Phase::Move || mouse.button() == Qt::LeftButton) {
      router.Send(phase, ToWorld(mouse.position()));
    }
  };
  switch (event->type()) {
    case QEvent::MouseButtonPress: sendMouse(Touch::Phase::Down); break;
    case QEvent::MouseMove: sendMouse(Touch::Phase::Move); break;
    case QEvent::MouseButtonRelease: sendMouse(Touch::Phase::Up); break;
    case QEvent::MouseButtonDblClick: break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: Route(*static_cast<QTouchEvent*>(event)); break;
    case QEvent::TouchCancel:
      // Forgotten, so that the next finger down is followed.
      finger_.reset();
      router.Cancel();
      break;
    case QEvent::Wheel: {
      const auto& wheel = *static_cast<QWheelEvent*>(event);
      router.Scroll(ToWorld(wheel.position()), -wheel.angleDelta().y() * kUnitsPerWheelDegree);
      break;
    }
    case QEvent::UpdateRequest:
    case QEvent::Expose:
      // What moved since the last frame reaches Qt before it draws.
      NodeState::PlaceWaiting();
      return QQuickWindow::event(event);
    default: return QQuickWindow::event(event);
  }
  event->accept();
  return true;
}

void StageWindow::FitWorld() {
  // A reference of 1920 x 1080 in a window of 960 x 1080 gives ratios 0.5 and 1. Match 0.5 makes
  // the scale 0.75, and the world 1280 x 1440 units.
  const qreal scale = std::lerp(width() / qreal{reference_.x}, height() / qreal{reference_.y}, match_);
  // A window without area keeps the last fit, since the sizes below are divided by the scale.
  if (scale <= 0) return;
  world.setSize(QSizeF(size()) / scale);
  world.setScale(scale);
  // Qt scales an item about its centre, so the unscaled size is what gets centred: 1280 units in
  // 960 pixels start at -160, and after scaling by 0.75 cover exactly 0 to 960.
  world.setPosition({(width() - world.width()) / 2, (height() - world.height()) / 2});
  backstage.setSize(world.size());
  textures.SetPixelsPerUnit(scale * devicePixelRatio());
}

// Follows the first finger down and ignores any other.
void StageWindow::Route(const QTouchEvent& event) {
  for (const QEventPoint& point : event.points()) {
    const Vec2 position = ToWorld(point.scenePosition());
    if (!finger_ && point.state() == QEventPoint::Pressed) {
      finger_ = point.id();
      router.Send(Touch::Phase::Down, position);
    } else if (finger_ == point.id()) {
      const bool lifted = point.state() == QEventPoint::Released;
      // Freed before the Up goes out, so a press later in the same event can already take over.
      if (lifted) finger_.reset();
      router.Send(lifted ? Touch::Phase::Up : Touch::Phase::Move, position);
    }
  }
}

}  // namespace wuguan
