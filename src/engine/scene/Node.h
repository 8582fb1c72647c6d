#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Geometry.h"
#include "engine/system/Lifetime.h"
#include "engine/tween/Tween.h"

class QQuickItem;

namespace wuguan {

class Component;
class NodeState;

// The point of a node that its position names, and about which it turns and scales.
enum class Pivot { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

// A weak handle to one object on the stage. Once the object is gone, setters do nothing and getters give
// empty values. Lengths are design units and y points up.
class Node {
 public:
  Node() = default;
  explicit Node(const std::shared_ptr<NodeState>& state) : owner_(state), state_(state.get()) {}

  // False for an empty handle and from the moment the node is destroyed.
  explicit operator bool() const;
  friend bool operator==(const Node& a, const Node& b) { return a.State() == b.State(); }

  std::string Name() const;
  void SetName(std::string_view name) const;

  // The nearest descendant of that name; "A/B" is a B anywhere below an A. Find logs a fault if there is
  // none.
  Node Find(std::string_view path) const;
  Node TryFind(std::string_view path) const;
  Node Parent() const;
  // Whether Parent() == parent, without looking up the parent's node.
  bool IsChildOf(const Node& parent) const;
  // Bottom first: a later sibling is drawn over an earlier one.
  std::vector<Node> Children() const;
  Node Child(int index) const;
  int ChildCount() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index) const;
  void SetAsFirstSibling() const { SetSiblingIndex(0); }
  void SetAsLastSibling() const { SetSiblingIndex(Parent().ChildCount()); }
  // Becomes the last child of `parent`, at the same local position or at the same place on the screen.
  void SetParent(Node parent) const;
  void SetParentKeepingWorldPosition(Node parent) const;

  // An inactive node is not drawn or touched, and its components and those below it rest.
  bool Active() const;
  bool ActiveInHierarchy() const;
  void SetActive(bool active) const;
  // A node that is not drawn cannot be touched either, but its components go on working.
  bool Drawn() const;
  void SetDrawn(bool drawn) const;
  // Active and drawn, and so is everything above it.
  bool Shown() const;

  // From the parent's pivot to this node's. Setting it frees the node from its template's anchors.
  Vec2 Position() const;
  void SetPosition(Vec2 position) const;
  void SetX(float x) const { SetPosition({x, Position().y}); }
  void SetY(float y) const { SetPosition({Position().x, y}); }
  // From the centre of the screen.
  Vec2 WorldPosition() const { return ToWorld({}); }
  void SetWorldPosition(Vec2 position) const { SetPosition(Parent().FromWorld(position)); }
  Rect WorldRect() const;
  Vec2 ToWorld(Vec2 local) const;
  Vec2 FromWorld(Vec2 world) const;

  Vec2 Size() const;
  void SetSize(Vec2 size) const;
  // Takes the parent's size from now on.
  void Stretch() const;
  // The node stays where it is. A template sets the pivot with `transformOrigin`.
  void SetPivot(Pivot pivot) const;
  Vec2 Scale() const;
  void SetScale(Vec2 scale) const;
  void SetScale(float scale) const { SetScale({scale, scale}); }
  // Degrees, anticlockwise.
  float Rotation() const;
  void SetRotation(float degrees) const;
  float Opacity() const;
  void SetOpacity(float opacity) const;

  // Makes `change` once the window draws or something reads the stage or this node, in place of any
  // change given before that has not been made yet. For one that may come many times between two frames
  // and that moves nothing else, such as the number of a text whose box is fixed, which counts.
  void ChangeBeforeShown(std::function<void()> change) const;

  // Switches the look of a template that declares `states`, such as "selected". Empty for its plain look.
  void SetLook(std::string_view look) const;
  // The row of the text or image table that the template gave this node, if any.
  std::string Row() const;

  // Each starts from the value that the node has when the tween begins, and ends with the node's life.
  Tween MoveTo(Vec2 position, float seconds) const;
  Tween MoveXTo(float x, float seconds) const;
  Tween MoveYTo(float y, float seconds) const;
  Tween MoveToWorld(Vec2 position, float seconds) const;
  Tween ScaleTo(Vec2 scale, float seconds) const;
  Tween ScaleTo(float scale, float seconds) const { return ScaleTo({scale, scale}, seconds); }
  Tween RotateTo(float degrees, float seconds) const;
  Tween FadeTo(float opacity, float seconds) const;
  Tween Shake(float strength, float seconds) const;

  // The owner to give to whatever runs later on this node's behalf.
  Lifetime Life() const;
  // Ends all such work for this node and those below it, as closing and pooling do.
  void EndLife() const;
  // The node leaves the stage at once. It and its components are freed at the end of the frame.
  void Destroy() const;

  // The node's component of that class, or null.
  template <class T>
  T* Get() const {
    for (Component* component : Components()) {
      if (T* match = dynamic_cast<T*>(component)) return match;
    }
    return nullptr;
  }
  // The same, made from the node and the arguments when there is none yet. Raises when the node is gone.
  template <class T, class... Args>
  T& Bind(Args&&... args) const {
    if (T* existing = Get<T>()) return *existing;
    return static_cast<T&>(Attach(std::make_unique<T>(*this, std::forward<Args>(args)...)));
  }
  // The T of every child that has one, in sibling order.
  template <class T>
  std::vector<T*> GetInChildren() const {
    std::vector<T*> found;
    for (const Node& child : Children()) {
      if (T* component = child.Get<T>()) found.push_back(component);
    }
    return found;
  }

  // For the engine's own use. Null when the node is gone.
  QQuickItem* Item() const;
  // Whether the node is of that class of item.
  bool Is(const char* itemClass) const;

 protected:
  // For the handles of particular kinds of node: logs a fault, and stays empty, when the kind is wrong.
  Node(const Node& node, const char* itemClass);

 private:
  // Nodes live on one thread, so a look at the owner is enough, and much cheaper than locking it.
  NodeState* State() const { return owner_.expired() ? nullptr : state_; }
  std::vector<Component*> Components() const;
  Component& Attach(std::unique_ptr<Component> component) const;

  std::weak_ptr<NodeState> owner_;
  NodeState* state_ = nullptr;
};

}  // namespace wuguan
