#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "progress/reddots/RedPointTreeTypeSearch.h"

namespace wuguan {

// One dot of the red-dot tree. It counts the lit conditions at or below it.
class RedPointTree {
 public:
  // Lies below a multi node, and so exists once for each disciple or ranger.
  bool Mult() const { return MultIndex >= 0; }
  int Count() const { return count_; }
  // Its own condition is lit.
  bool Lit() const { return lit_; }

  // Both do nothing on a node without a condition, or one that is in that state already.
  void SetRed();
  void SetCold();

  // Only the widget bound last follows the node. When it leaves, the one before it takes over again.
  void Bind(const Node& widget);
  void UnBind(const Node& widget);

  // The nodes with a condition at or below this one; below a multi node, those of every entity's copy.
  void GetAllUnderChild(std::vector<RedPointTree*>& into);

  // For a multi node. An id that has a copy already, or none, is ignored.
  void AddMultPoint(const std::string& id);
  void RemoveMultPoint(const std::string& id);
  // In the order they were added.
  std::vector<std::string> MultIDs() const;
  // The entity's copy of a node below this multi node; null when it has none.
  RedPointTree* GetClonePoint(const RedPointPath& path, const std::string& id) const;

  RedPointPath Path;
  // The node has a condition of its own; it may still have children.
  bool Under = false;
  // Its row of the to-do table, in digits; empty for a node that is never listed.
  std::string ExcelID;
  // The entity that a copy belongs to.
  std::string MultID;
  // The position, among the shared nodes, of the multi node above this one.
  int MultIndex = -1;
  RedPointTree* Parent = nullptr;
  std::vector<RedPointTree*> Child;

 private:
  // The nodes of one entity's subtree, parents first.
  using Copy = std::vector<std::unique_ptr<RedPointTree>>;

  RedPointTree& CloneInto(Copy& copy, RedPointTree& parent, const std::string& id) const;
  void Climb(int change);
  void ShowWidget() const;

  int count_ = 0;
  bool lit_ = false;
  std::vector<Node> widgets_;
  std::vector<Copy> copies_;
};

}  // namespace wuguan
