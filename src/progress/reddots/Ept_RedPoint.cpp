/*
 * Ties a widget to one node of the red-dot tree. The path comes from the template or SetDetail,
 * the id from SetMultID, and Refresh binds the widget to the node that both name. UnBind finds the
 * node by the same two values, so it has to run before either changes.
 */
#include "progress/reddots/Ept_RedPoint.h"

#include "engine/scene/TemplateScripts.h"
#include "engine/system/Log.h"
#include "engine/system/Text.h"
#include "progress/reddots/RedPointTreeSystem.h"

namespace wuguan {
namespace {

RedPointPath PathInTemplate(const Node& node) {
  const std::string detail = TemplateScripts::Setting(node, "detail");
  const std::string tree = TemplateScripts::Setting(node, "tree");
  const std::string searchPath = TemplateScripts::Setting(node, "searchPath");
  // A known detail name wins over the other settings. Otherwise the root's number is followed by
  // the steps, so "2,1" under root 5 gives the path 5, 2, 1.
  if (const auto kind = RedPointTreeTypeSearch::DetailNamed(detail)) {
    return RedPointTreeTypeSearch::GetPath(*kind);
  }
  if (const auto root = RedPointTreeTypeSearch::TypeNamed(tree)) {
    if (searchPath.empty()) return {};
    RedPointPath path{static_cast<int>(*root)};
    for (const std::string_view step : SplitText(searchPath, ","))
      path.push_back(std::stoi(std::string(step)));
    return path;
  }
  if (!detail.empty() || !tree.empty()) Log::Fault("no red dot is named {}{}", detail, tree);
  return {};
}

}  // namespace

REGISTER_SCRIPT(Ept_RedPoint);

Ept_RedPoint::Ept_RedPoint(Node node) : Component(std::move(node)), path_(PathInTemplate(Self())) {}

void Ept_RedPoint::SetMultIDBelow(const Node& root, const std::string& id) {
  // The descent ends at the first widget on a branch; nodes below it get no id.
  if (auto* widget = root.Get<Ept_RedPoint>()) return widget->SetMultID(id);
  for (const Node& child : root.Children()) SetMultIDBelow(child, id);
}

void Ept_RedPoint::SetMultID(const std::string& id) {
  const RedPointTree* shared = RedPointTreeSystem::Instance().HasPoint(path_);
  if (!shared || !shared->Mult()) return;
  UnBind();
  if (!id.empty()) {
    // An empty id skips this step and leaves the one already held.
    multID_ = id;
    multLife_ = Life();
  }
  Refresh();
}

void Ept_RedPoint::SetDetail(RedPointTreeDetailType detail) {
  UnBind();
  path_ = RedPointTreeTypeSearch::GetPath(detail);
  Refresh();
}

void Ept_RedPoint::Refresh() {
  UnBind();
  // Clearing comes after UnBind, which still needs the old id to find its node.
  if (!multLife_.Alive()) multID_.clear();
  // A hidden widget stays unbound until OnEnable refreshes it again.
  if (!Self().ActiveInHierarchy()) return;
  RedPointTreeSystem& dots = RedPointTreeSystem::Instance();
  RedPointTree* point = dots.GetPoint(path_, multID_);
  if (!point) return;
  point->Bind(Self());
  dots.RefreshAllUnder(*point);
}

void Ept_RedPoint::UnBind() const {
  SetImage(false);
  // The tree may be gone already when a widget is disabled, hence the null check.
  auto* dots = Runtime::Find<RedPointTreeSystem>();
  if (RedPointTree* point = dots ? dots->GetPoint(path_, multID_) : nullptr) point->UnBind(Self());
}

}  // namespace wuguan
