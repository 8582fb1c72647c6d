#pragma once

#include <map>
#include <string>
#include <vector>

#include "progress/reddots/RedPointTree.h"

namespace wuguan {

// The shared nodes of the red-dot tree. They point at one another, so the list is moved but never resized.
struct RedPointTreeSystemData {
  std::vector<RedPointTree> AllPoint;
  // The path texts of the nodes that have a condition, in the order of the to-do list.
  std::vector<std::string> UnderPoint;
  // From a path text to its position in AllPoint.
  std::map<std::string, int> Search;
  // The same from the path itself, which spares a lookup the making of its text.
  std::map<RedPointPath, int> ByPath;
};

// The asset that the build makes from content/reddots/tree.txt.
class RedPointManager {
 public:
  // Raises when the asset is missing or damaged.
  static RedPointTreeSystemData Load();
};

}  // namespace wuguan
