/*
 * Builds the shared nodes of the tree from an asset in which one JSON text is wrapped in another.
 * The nodes are created first, then linked to their parents, and last given their paths from the
 * search table.
 */
#include "progress/reddots/RedPointManager.h"

#include <nlohmann/json.hpp>

#include "engine/system/JsonBounds.h"
#include "frame/kit/FactoryManager.h"

namespace wuguan {

RedPointTreeSystemData RedPointManager::Load() {
  const auto asset = FactoryManager::GetResource("RedPointManager");
  if (!asset) throw std::runtime_error("the asset RedPointManager is missing");
  // Each text is checked against the bounds before it is parsed, the inner one and the path texts
  // included.
  kAssetBounds.Require(*asset, "红点树");
  const auto inner = nlohmann::json::parse(*asset).at("RedPoints").get<std::string>();
  kAssetBounds.Require(inner, "红点树");
  const auto tree = nlohmann::json::parse(inner);
  const auto& stored = tree.at("AllPoint");

  // The list gets its full size here, so the pointers taken below stay valid.
  RedPointTreeSystemData data{std::vector<RedPointTree>(stored.size()), tree.at("UnderPoint"),
                              tree.at("Search")};
  for (std::size_t i = 0; i < stored.size(); ++i) {
    RedPointTree& node = data.AllPoint[i];
    node.Under = stored[i].value("Under", false);
    node.ExcelID = stored[i].value("ExcelID", "");
    node.MultIndex = stored[i].value("MultIndex", -1);
    // An index of -1 marks a root. A parent may stand later in the list, as every node exists
    // already.
    if (const int parent = stored[i].value("ParentIndex", -1); parent >= 0) {
      node.Parent = &data.AllPoint.at(parent);
      node.Parent->Child.push_back(&node);
    }
  }
  for (const auto& [text, index] : data.Search) {
    kAssetBounds.Require(text, "红点树");
    RedPointPath& path = data.AllPoint.at(index).Path;
    nlohmann::json::parse(text).get_to(path);
    // Only a text written as a path's own is ever looked up.
    if (RedPointTreeTypeSearch::GetPathStr(path) == text) data.ByPath.emplace(path, index);
  }
  return data;
}

}  // namespace wuguan
