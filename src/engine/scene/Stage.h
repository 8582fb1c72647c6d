#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

namespace wuguan {

class StageWindow;

// The window and everything in it: the templates, the active scene, and the touches that it receives.
// A Runtime has at most one, and rules do without it.
class Stage {
 public:
  // Its size in pixels. The window stays hidden, and draws nothing, until Show.
  explicit Stage(Vec2 windowSize);
  ~Stage();

  // Raises when the game runs without a stage.
  static Stage& Current();
  static bool Exists();

  // The largest size of that shape that leaves some of the desktop free.
  static Vec2 FitDesktop(Vec2 size);
  void Show(std::string_view title);
  Vec2 WindowSize() const;
  int FramesDrawn() const;

  // Scales the world so that `reference` spans the window's width (match 0) or its height (match 1).
  void SetResolution(Vec2 reference, float matchWidthOrHeight);
  // Covers the window. Its centre is the origin of world coordinates.
  Node Root() const;
  // An inactive node for whatever waits off stage.
  Node Backstage() const;

  // A new, inactive copy of a template. Names ignore case. Raises when it is missing or faulty.
  Node Instantiate(std::string_view name, Node parent);
  bool HasTemplate(std::string_view name) const;
  // Reads a template ahead of its first use.
  void Prepare(std::string_view name);
  // Called for every new label and picture that names a row, so that the game can fill it in.
  void SetRowFiller(std::function<void(Node)> filler);
  // Runs the row filler again over everything built, on the stage and in the pools.
  void RefillRows();

  // Makes `scene`, a child of the root, the active one, and destroys the one before it.
  void ActivateScene(Node scene);
  Node ActiveScene() const;
  // Lifts a node out of its scene so that it survives the next one.
  void KeepAcrossScenes(Node node);

  // Every touch, whether or not an element took it.
  void OnTouch(Lifetime owner, std::function<void(const Touch&)> listener);
  // Just before the handler of any button that is clicked.
  void OnAnyClick(Lifetime owner, std::function<void(Node button)> listener);
  const Touch& LatestTouch() const;
  bool FingerDown() const;
  // The topmost element that would take a touch there.
  Node HitTest(Vec2 world) const;

  // Input as the window system would deliver it, and the picture as the player would see it.
  Vec2 ToPixels(Vec2 world) const;
  void InjectTouch(Touch::Phase phase, Vec2 pixel);
  // Replaces the text of the field being edited. False when there is none.
  bool InjectText(std::string_view text);
  // Brings all rows, columns and grids up to date, as drawing would.
  void LayOut() const;
  // Draws the frame and copies the whole window out, as a screenshot does.
  void Draw();
  // Draws the frame of a shown window now, as the screen would ask for it: what changed is painted into
  // the window's own pixels, which stay with it.
  void Present();
  // Once the game has been quiet for a while and the nodes destroyed are gone: drops the pictures that
  // nothing shows and the compiled templates of which no copy is left, collects the scripts' garbage, and
  // hands the free memory and the pages of fonts already read back to the system. Never while the player is
  // busy, since what a screen opened next would need must then come back page by page.
  void ReleaseUnusedMemory();
  // The same for the few elements that a running game lets go of now and then. A busy hall lets some go every
  // few seconds, and a release costs a couple of its frames, so these wait for the next release, or go once
  // this long has passed since the last. Unless a screen has just closed, the scripts' garbage is left to the
  // script engine, and the fonts' pages stay.
  void ReleaseLeftovers();
  static constexpr double kLeastBetweenLeftoverReleases = 60;
  // A screen that closes: what it let go of goes back once the player has left the game alone, and so do the
  // leftovers of the pools that it filled, if they come within this long of the closing.
  void ScreenClosed();
  static constexpr double kClosedScreenLeftovers = 12;
  // Whether a release is under way, or has been asked for and will run as soon as the game is quiet.
  bool ReleaseDue() const;
  // A touch, or a screen that opens or closes: the release waits until the game has been quiet this long.
  static constexpr double kQuietBeforeRelease = 2;
  void NoteActivity();
  // How often memory has been given back so far.
  int MemoryReleases() const;
  bool SaveScreenshot(const std::filesystem::path& file);

 private:
  void WantRelease();

  std::unique_ptr<StageWindow> window_;
  Node scene_;
  Scope scope_;
};

}  // namespace wuguan
