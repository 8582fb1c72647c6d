#pragma once

#include "engine/scene/Stage.h"
#include "frame/ui/UIRoot.h"
#include "support/TestRun.h"

namespace wuguan {

// A run with a stage and nothing on it, for testing the engine and single elements.
class TestStage : public TestRun {
 public:
  explicit TestStage(Vec2 windowSize = {750, 1334}) : stage(windowSize) { UIRoot::Instance(); }

  // An active copy of a template, at the centre of the screen unless it is given a parent.
  Node Add(std::string_view name, Node parent = {}) {
    const Node node = stage.Instantiate(name, parent ? parent : UIRoot::Instance().CommonTrans);
    node.SetPosition({});
    node.SetActive(true);
    return node;
  }

  // A touch between two points of the world, in so many frames.
  void Swipe(Vec2 from, Vec2 to, int frames = 1) {
    stage.InjectTouch(Touch::Phase::Down, stage.ToPixels(from));
    for (int frame = 1; frame <= frames; ++frame) {
      stage.InjectTouch(Touch::Phase::Move,
                        stage.ToPixels(Lerp(from, to, static_cast<float>(frame) / frames)));
      Run(Loop::kFixedStep);
    }
    stage.InjectTouch(Touch::Phase::Up, stage.ToPixels(to));
  }
  void Tap(Vec2 point) { Swipe(point, point); }

  Stage stage;
};

}  // namespace wuguan
