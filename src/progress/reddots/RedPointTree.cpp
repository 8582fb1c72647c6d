/*
 * Each node counts the lit conditions in its subtree. A change to one condition climbs the Parent
 * links to the root, adjusting every count on the way and queuing a repaint where a widget is
 * bound. A multi node also owns one cloned subtree per entity id; the top clone has the multi node
 * as its parent, so the clones feed the same counts above.
 */
#include "progress/reddots/RedPointTree.h"

#include <algorithm>

#include "frame/kit/ActionSystem.h"
#include "persistence/seams/MainScreenStrips.h"
#include "progress/reddots/Ept_RedPoint.h"
#include "progress/reddots/RedPointTreeSystem.h"

namespace wuguan {

void RedPointTree::SetRed() {
  if (!Under || lit_) return;
  lit_ = true;
  Climb(+1);
}

void RedPointTree::SetCold() {
  if (!lit_) return;
  lit_ = false;
  Climb(-1);
  ActionSystem::Instance().EnqueueAllActionPerFrame(MainScreenStrips::RefreshToDoList);
}

// With two lit conditions below it a parent counts 2; when one goes cold it counts 1 and its dot
// stays on.
void RedPointTree::Climb(int change) {
  for (RedPointTree* node = this; node; node = node->Parent) {
    node->count_ += change;
    if (node->widgets_.empty()) continue;
    // Found anew, since a copy may be gone by the next step.
    ActionSystem::Instance().EnqueueAllActionPerFrame([path = node->Path, id = node->MultID] {
      if (const RedPointTree* point = RedPointTreeSystem::Instance().GetPoint(path, id)) point->ShowWidget();
    });
  }
}

void RedPointTree::Bind(const Node& widget) {
  widgets_.push_back(widget);
  ShowWidget();
}

void RedPointTree::UnBind(const Node& widget) {
  if (std::erase(widgets_, widget) > 0) ShowWidget();
}

void RedPointTree::ShowWidget() const {
  if (widgets_.empty()) return;
  if (const auto* widget = widgets_.back().Get<Ept_RedPoint>()) widget->SetImage(count_ != 0);
}

void RedPointTree::GetAllUnderChild(std::vector<RedPointTree*>& into) {
  if (Under) into.push_back(this);
  for (const Copy& copy : copies_) copy.front()->GetAllUnderChild(into);
  for (RedPointTree* child : Child) {
    // The shared nodes below a multi node are only the pattern of its copies.
    if (child->Mult() == Mult()) child->GetAllUnderChild(into);
  }
}

void RedPointTree::AddMultPoint(const std::string& id) {
  if (id.empty() || Child.empty() || GetClonePoint(Child.front()->Path, id)) return;
  // A copy's nodes live on the heap, so pointers to them survive when copies_ grows and moves its
  // vectors.
  Child.front()->CloneInto(copies_.emplace_back(), *this, id);
}

RedPointTree& RedPointTree::CloneInto(Copy& copy, RedPointTree& parent, const std::string& id) const {
  RedPointTree& clone = *copy.emplace_back(std::make_unique<RedPointTree>());
  clone.Path = Path;
  clone.Under = Under;
  clone.ExcelID = ExcelID;
  clone.MultID = id;
  clone.MultIndex = MultIndex;
  clone.Parent = &parent;
  // Only the structure is copied: the clone starts unlit, with a count of 0 and no widgets.
  for (const RedPointTree* child : Child) clone.Child.push_back(&child->CloneInto(copy, clone, id));
  return clone;
}

void RedPointTree::RemoveMultPoint(const std::string& id) {
  const auto copy = std::ranges::find(copies_, id, [](const Copy& nodes) { return nodes.front()->MultID; });
  if (copy == copies_.end()) return;
  // Cooling the nodes takes their share out of the counts above, which would otherwise stay raised
  // once the copy is gone.
  for (const auto& node : *copy) node->SetCold();
  // Painted at once, because the queued repaints look the node up by path and id and will no
  // longer find it.
  for (const auto& node : *copy) node->ShowWidget();
  copies_.erase(copy);
}

std::vector<std::string> RedPointTree::MultIDs() const {
  std::vector<std::string> ids;
  for (const Copy& copy : copies_) ids.push_back(copy.front()->MultID);
  return ids;
}

RedPointTree* RedPointTree::GetClonePoint(const RedPointPath& path, const std::string& id) const {
  for (const Copy& copy : copies_) {
    if (copy.front()->MultID != id) continue;
    const auto node = std::ranges::find(copy, path, &RedPointTree::Path);
    return node == copy.end() ? nullptr : node->get();
  }
  return nullptr;
}

}  // namespace wuguan
