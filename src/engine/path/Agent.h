#pragma once

#include <optional>

#include "engine/path/PointGraph.h"
#include "engine/scene/Component.h"

namespace wuguan {

class DestinationSetter;

// Walks its node along the ways of a graph. Its positions are those of the graph, which are local to the
// node `space`, so they hold still when the camera moves. The node may be moved or given another parent at
// any time.
class Agent : public Component {
 public:
  Agent(Node node, const PointGraph& graph, Node space)
      : Component(std::move(node)), graph_(graph), space_(std::move(space)) {}

  Vec2 FromWorld(Vec2 world) const { return space_.FromWorld(world); }
  Vec2 PlaceOf(const Node& node) const { return FromWorld(node.WorldPosition()); }
  Vec2 Position() const { return Origin() + Self().Position(); }
  // The node's parent as the last look at Position found it: a walker that has only just asked where it is
  // may compare its parent with this rather than look again.
  const Node& LastParent() const { return parent_; }

  void SetDestination(Vec2 destination);
  // Where it is going, in the graph's positions; empty while it stands still.
  std::optional<Vec2> Destination() const { return destination_; }
  // Stands still until it is given another destination.
  void ClearDestination();

  // Over the last frame.
  Vec2 Velocity() const { return velocity_; }
  float Speed() const { return speed_; }
  // Along the route; endless while a route has yet to be found.
  float RemainingDistance() const;
  // Whether RemainingDistance() < `length`, adding up no more of the route than it takes to tell.
  bool RemainsLessThan(float length) const;
  // It has come as near to its destination as the ways allow.
  bool ReachedEndOfPath() const { return !stale_ && next_ == route_.size(); }
  bool ReachedDestination() const;

  float MaxSpeed = 0;
  bool CanMove = true;
  bool CanSearch = true;

 private:
  friend class DestinationSetter;

  void OnDisable() override;
  void Update() override;
  void Walk();
  // Where the parent lies in the graph. Walkers ask on every step, and it seldom changes.
  Vec2 Origin() const {
    return Self().IsChildOf(parent_) && originRevision_ == graph_.Revision() ? origin_ : NewOrigin();
  }
  Vec2 NewOrigin() const;

  const PointGraph& graph_;
  Node space_;
  std::optional<Vec2> destination_;
  std::vector<Vec2> route_;
  std::size_t next_ = 0;
  bool stale_ = false;
  int routeRevision_ = 0;
  Vec2 leftAt_;
  Vec2 velocity_;
  float speed_ = 0;
  mutable Node parent_;
  mutable Vec2 origin_;
  mutable int originRevision_ = 0;
  // Keeps the destination on its target, straight after each update: a walker's setter comes next in the
  // frame anyway, and this saves the frame a call.
  DestinationSetter* follower_ = nullptr;
};

}  // namespace wuguan
