#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

namespace wuguan {

// A handle to a ScrollView of a template: a window onto its first child, along one axis.
class ScrollView : public Node {
 public:
  static constexpr char kItemClass[] = "wuguan::ScrollItem";

  ScrollView() = default;
  ScrollView(const Node& node) : Node(node, kItemClass) {}

  Node Content() const { return Child(0); }
  // The distance scrolled from the top or the left, and the most that it can be.
  float Offset() const;
  float Range() const;
  void SetOffset(float offset) const;
  // The same as a share of the range.
  float Progress() const { return Range() > 0 ? Offset() / Range() : 0; }
  void SetProgress(float share) const { SetOffset(share * Range()); }

  // Each replaces the handler before it.
  void OnScroll(std::function<void()> handler) const;
  void OnDrag(std::function<void(const Touch&)> begin, std::function<void(const Touch&)> end) const;
};

}  // namespace wuguan
