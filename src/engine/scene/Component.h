#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "engine/scene/Node.h"

namespace wuguan {

// Behaviour attached to a node with Node::Bind, and destroyed with it. It runs while it is enabled and its
// node is active. A component names the children that it works with as members:
//
//   Label Text_Name = Find("Text_Name");
class Component {
 public:
  explicit Component(Node node) : node_(std::move(node)) {}
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  const Node& Self() const { return node_; }
  // Ends when the node closes, returns to its pool or is destroyed.
  Lifetime Life() const { return node_.Life(); }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

 protected:
  Node Find(std::string_view path) const { return node_.Find(path); }
  // Gives the button of that name its one handler.
  void OnClick(std::string_view button, std::function<void()> handler) const;
  // Runs the callback after the delay, unless the node's life ends first.
  Tween After(float seconds, std::function<void()> callback) const;
  // Wraps a callback that somebody else keeps, so that it does nothing once the node's life has ended.
  std::function<void()> WhileAlive(std::function<void()> callback) const;

  // Once, as soon as the component is attached.
  virtual void Awake() {}
  // Once, before its first frame or fixed step.
  virtual void Start() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // An override of these two does not call the base, which takes the component off the loop's list.
  virtual void Update() { frames_.Renew(); }
  virtual void FixedUpdate() { steps_.Renew(); }
  virtual void OnPause(bool /*paused*/) {}

 private:
  friend class Node;
  friend class NodeState;

  void UpdateRunning();
  // Asked before each of its frames and fixed steps, so kept where the loop's callbacks can fold it in.
  bool Started() {
    if (!std::exchange(started_, true)) Start();
    return running_;
  }

  Node node_;
  Scope frames_;
  Scope steps_;
  Scope pauses_;
  bool enabled_ = true;
  bool running_ = false;
  bool started_ = false;
};

}  // namespace wuguan
