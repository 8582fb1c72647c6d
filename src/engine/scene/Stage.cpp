/*
 * Passes calls on to the StageWindow's world, templates and touch router, and decides when memory
 * goes back to the system. A request only raises flags on the window; a fixed-step watcher,
 * started by the first request, waits for quiet and then queues the release for the end of the
 * frame. Touches and closing screens push that moment back. ActivateScene asks for a full release,
 * ScreenClosed for leftovers only. The scope is declared after the window, so the lifetime that it
 * hands out ends before the window goes.
 */
#include "engine/scene/Stage.h"

#include <malloc.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTouchEvent>

#include "engine/scene/NodeState.h"
#include "engine/scene/StageWindow.h"
#include "engine/system/AssetStore.h"
#include "engine/system/Loop.h"
#include "engine/system/Seam.h"

namespace wuguan {
namespace {

constexpr float kDesktopShare = 0.92f;

}  // namespace

Stage::Stage(Vec2 windowSize)
    : window_(std::make_unique<StageWindow>(QSize(qRound(windowSize.x), qRound(windowSize.y)))) {
  Seam<Stage>::Connect(*this, scope_.Life());
  window_->router.touched.Listen(scope_.Life(), [this](const Touch&) { NoteActivity(); });
}

Stage::~Stage() = default;

Stage& Stage::Current() {
  if (!Exists()) throw std::logic_error("no Stage exists");
  return *Seam<Stage>::Get();
}

bool Stage::Exists() { return Seam<Stage>::Get(); }

Vec2 Stage::FitDesktop(Vec2 size) {
  const QSizeF room = QSizeF(QGuiApplication::primaryScreen()->availableSize()) * kDesktopShare;
  // The tighter side decides, and a small size grows too: 1000 x 500 on a free desktop of 1920 x
  // 1080 has ratios 1.77 and 1.99, and becomes about 1766 x 883.
  return size * static_cast<float>(std::min(room.width() / size.x, room.height() / size.y));
}

void Stage::Show(std::string_view title) {
  window_->setTitle(ToQt(title));
  // The hall is laid out once, for the shape that the screen has when it loads.
  window_->setMinimumSize(window_->size());
  window_->setMaximumSize(window_->size());
  window_->show();
}

Vec2 Stage::WindowSize() const {
  return {static_cast<float>(window_->width()), static_cast<float>(window_->height())};
}

int Stage::FramesDrawn() const { return window_->framesDrawn; }

void Stage::SetResolution(Vec2 reference, float matchWidthOrHeight) {
  window_->SetResolution(reference, matchWidthOrHeight);
}

Node Stage::Root() const { return NodeOf(&window_->world); }

Node Stage::Backstage() const { return NodeOf(&window_->backstage); }

Node Stage::Instantiate(std::string_view name, Node parent) {
  if (!parent.Item()) throw std::invalid_argument(fmt::format("模板{}没有父物体", name));
  return window_->templates.Instantiate(name, window_->world, *parent.Item());
}

bool Stage::HasTemplate(std::string_view name) const { return window_->templates.Has(name); }

void Stage::Prepare(std::string_view name) { window_->templates.Prepare(name); }

void Stage::SetRowFiller(std::function<void(Node)> filler) {
  window_->templates.rowFiller = std::move(filler);
}

void Stage::RefillRows() {
  NodeState::RestackWaiting();
  window_->templates.Refill(window_->world);
  window_->templates.Refill(window_->backstage);
}

void Stage::ActivateScene(Node scene) {
  // The new scene is already on record while the old one is destroyed. It must not be the active
  // scene itself, which would be destroyed here.
  std::exchange(scene_, scene).Destroy();
  scene.Stretch();
  scene.SetAsFirstSibling();
  scene.SetActive(true);
  // What the scene before needed goes back to the system.
  ReleaseUnusedMemory();
}

Node Stage::ActiveScene() const { return scene_; }

void Stage::KeepAcrossScenes(Node node) { node.SetParentKeepingWorldPosition(Root()); }

void Stage::OnTouch(Lifetime owner, std::function<void(const Touch&)> listener) {
  window_->router.touched.Listen(std::move(owner), std::move(listener));
}

void Stage::OnAnyClick(Lifetime owner, std::function<void(Node)> listener) {
  window_->router.clicked.Listen(std::move(owner), std::move(listener));
}

const Touch& Stage::LatestTouch() const { return window_->router.Latest(); }

bool Stage::FingerDown() const { return window_->router.FingerDown(); }

Node Stage::HitTest(Vec2 world) const { return NodeOf(window_->router.HitTest(world)); }

Vec2 Stage::ToPixels(Vec2 world) const {
  // The inverse of StageWindow::ToWorld, so a point converted here and injected as a touch lands
  // on the same world position.
  const QPointF pixel = window_->world.mapToScene(NodeState::ToItemPoint(window_->world, world));
  return {static_cast<float>(pixel.x()), static_cast<float>(pixel.y())};
}

void Stage::InjectTouch(Touch::Phase phase, Vec2 pixel) {
  // Indexed by Touch::Phase, so the rows must keep the order Down, Move, Up.
  constexpr std::pair<QEvent::Type, QEventPoint::State> kPhases[] = {
      {QEvent::TouchBegin, QEventPoint::Pressed},
      {QEvent::TouchUpdate, QEventPoint::Updated},
      {QEvent::TouchEnd, QEventPoint::Released},
  };
  const auto [type, state] = kPhases[static_cast<int>(phase)];
  const QPointF point(pixel.x, pixel.y);
  // The point's id is 0 each time, so StageWindow::Route takes a Down and the Moves and Up after
  // it for one finger.
  QTouchEvent event(type, QPointingDevice::primaryPointingDevice(), {},
                    {QEventPoint(0, state, point, point)});
  QCoreApplication::sendEvent(window_.get(), &event);
}

bool Stage::InjectText(std::string_view text) {
  FieldItem* field = window_->router.Editing();
  if (field) field->Type(ToQt(text));
  return field;
}

void Stage::LayOut() const { LayOutBelow(window_->world); }

void Stage::Draw() {
  // Grabbing does not pass through StageWindow::event, which otherwise places the moved nodes
  // before a frame.
  NodeState::PlaceWaiting();
  window_->grabWindow();
}

void Stage::Present() {
  // Sent, not posted, so StageWindow::event has handled it by the time this returns.
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(window_.get(), &request);
}

void Stage::NoteActivity() { window_->lastActivity = Loop::Current().Time(); }

int Stage::MemoryReleases() const { return window_->memoryReleases; }

void Stage::ReleaseUnusedMemory() {
  // Lifts the limit from leftovers that are already waiting: the one release then serves both, as
  // a full one.
  window_->onlyLeftoversWanted = false;
  WantRelease();
}

void Stage::ReleaseLeftovers() {
  // A full release that is already waiting must not be turned into one that can be held back.
  if (!window_->releaseWanted) window_->onlyLeftoversWanted = true;
  WantRelease();
}

void Stage::ScreenClosed() {
  NoteActivity();
  window_->lastScreenClosed = Loop::Current().Time();
  // Opens a new allowance of two releases that the 60 seconds do not hold back. With a closing at
  // 100 and no touch after it, the first can run from 102, and leftovers can still go as the
  // second until 112.
  window_->releasesAfterClosing = 0;
  ReleaseLeftovers();
}

bool Stage::ReleaseDue() const {
  // Leftovers that are held back do not count as due, although they have been asked for.
  return window_->releasing || (window_->releaseWanted && !window_->HeldBack(Loop::Current().Time()));
}

bool StageWindow::HeldBack(double now) const {
  // With the last release at 100, leftovers asked for at 130 wait until 160, unless a screen has
  // just closed. A full release, or the first of all, never waits here.
  if (!onlyLeftoversWanted || !lastRelease || now - *lastRelease >= Stage::kLeastBetweenLeftoverReleases) {
    return false;
  }
  return !JustClosedScreen(now);
}

bool StageWindow::JustClosedScreen(double now) const {
  constexpr int kReleasesForAClosedScreen = 2;
  return lastScreenClosed && now - *lastScreenClosed <= Stage::kClosedScreenLeftovers &&
         releasesAfterClosing < kReleasesForAClosedScreen;
}

void Stage::WantRelease() {
  window_->releaseWanted = true;
  // One watcher serves the stage for its whole life; later requests only raise the flags that it
  // reads.
  if (std::exchange(window_->watchingForQuiet, true)) return;
  Loop::Current().OnFixedStep(scope_.Life(), [window = window_.get(), life = scope_.Life()] {
    const double now = Loop::Current().Time();
    if (!window->releaseWanted || window->releasing || now - window->lastActivity < kQuietBeforeRelease) {
      return;
    }
    if (window->HeldBack(now)) return;
    // The scripts' garbage is collected, and the pages of fonts handed back, for a scene or a screen that
    // let go of what it made. The few pooled elements that quiet play lets go of leave the script engine
    // little, which it collects on its own when it needs the room; a full collection goes over the whole
    // script heap and costs several frames. The hall goes on writing with the fonts, whose pages would only
    // come back at once.
    const bool collect = !window->onlyLeftoversWanted || window->JustClosedScreen(now);
    // Cleared before the work is done, so a request that comes in meanwhile stands for a release
    // of its own. Until this one ends, `releasing` keeps the watcher from queueing another.
    window->releaseWanted = false;
    window->onlyLeftoversWanted = false;
    window->releasing = true;
    // Nodes are deleted at the end of the frame, and this comes after them.
    Loop::Current().AtFrameEnd([window, life, collect] {
      Loop::Current().AtFrameEnd([window, life, collect] {
        // The window is held by a bare pointer, so nothing of it may be touched once the stage's
        // lifetime has ended.
        if (!life.Alive()) return;
        window->releasing = false;
        window->lastRelease = Loop::Current().Time();
        ++window->memoryReleases;
        ++window->releasesAfterClosing;
        // Unused templates go first, so that the collection can take what only they kept, and the
        // trim comes last, since it can hand back only what has been freed by then.
        window->templates.DropUnused();
        if (collect) window->templates.CollectGarbage();
        window->textures.DropIdle();
        if (collect) AssetStore::ReleaseFonts();
        malloc_trim(0);
      });
    });
  });
}

bool Stage::SaveScreenshot(const std::filesystem::path& file) {
  constexpr int kQuickCompression = 80;
  LayOut();
  return window_->grabWindow().save(ToQt(file.string()), "PNG", kQuickCompression);
}

}  // namespace wuguan
