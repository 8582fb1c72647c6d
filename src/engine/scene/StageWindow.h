#pragma once

#include <QQuickWindow>
#include <optional>

#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/TouchRouter.h"
#include "engine/ui/TextureCache.h"

namespace wuguan {

// The Qt side of the stage: scales the world into the window and turns mouse and touch into one finger.
class StageWindow : public QQuickWindow {
 public:
  explicit StageWindow(QSize size);
  ~StageWindow() override;

  static StageWindow& Of(const QQuickItem& item) { return static_cast<StageWindow&>(*item.window()); }

  void SetResolution(Vec2 reference, float matchWidthOrHeight);
  Vec2 ToWorld(QPointF pixel) const;

  QQuickItem& world;
  QQuickItem& backstage;
  TextureCache textures;
  TemplateLibrary templates;
  TouchRouter router;
  int framesDrawn = 0;
  bool releasing = false;
  bool releaseWanted = false;
  // Whether only the pools' leftovers are waiting, which need not go back more often than every so often.
  bool onlyLeftoversWanted = false;
  bool watchingForQuiet = false;
  int memoryReleases = 0;
  // When the player last touched or a screen last opened or closed, in the loop's time.
  double lastActivity = 0;
  // When memory was last given back, in the loop's time.
  std::optional<double> lastRelease;
  // When a screen last closed, in the loop's time.
  std::optional<double> lastScreenClosed;
  // Releases since then: one for what the screen let go of, one for its pools' leftovers.
  int releasesAfterClosing = 0;
  // Whether a release that has been asked for must wait for the least time between leftover releases.
  bool HeldBack(double now) const;
  // Whether a screen closed lately, and what it and its pools let go of has yet to go back.
  bool JustClosedScreen(double now) const;

 protected:
  bool event(QEvent* event) override;

 private:
  void FitWorld();
  void Route(const QTouchEvent& event);

  Vec2 reference_;
  float match_ = 0;
  std::optional<int> finger_;
};

}  // namespace wuguan
