#pragma once

#include "engine/path/Agent.h"

namespace wuguan {

// Keeps an agent's destination on a node, following it as it moves within its parent. It looks once a frame,
// just after its agent has walked, so it belongs on the agent's node, bound straight after the agent.
class DestinationSetter : public Component {
 public:
  DestinationSetter(Node node, Agent& agent) : Component(std::move(node)), agent_(agent) {}

  // Without a target the agent keeps its last destination.
  void SetTarget(Node target, Vec2 offset = {});
  const Node& Target() const { return target_; }

  // Shrinks the offset when it is below 1.
  float ScaleFactor = 1;

 private:
  friend class Agent;

  void OnEnable() override { agent_.follower_ = this; }
  void OnDisable() override {
    agent_.follower_ = nullptr;
    SetTarget({});
  }
  // Kept here to be folded into the agent's update.
  void Follow() {
    if (mayHaveTarget_ && target_ && target_.Position() != aimedAt_) Aim();
  }
  void Aim();

  Agent& agent_;
  Node target_;
  // False when the target was set empty or already gone: such a handle stays false, and most walkers stand
  // without a target most of the time.
  bool mayHaveTarget_ = false;
  Vec2 offset_;
  Vec2 aimedAt_;
};

}  // namespace wuguan
