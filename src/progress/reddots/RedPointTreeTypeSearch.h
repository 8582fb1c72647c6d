#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/seams/RedPointTreeType.h"

namespace wuguan {

// The steps from the top of the red-dot tree down to a node. The first is a RedPointTreeType.
using RedPointPath = std::vector<int>;

// Turns the names of dots into their paths.
class RedPointTreeTypeSearch {
 public:
  // The steps that follow the root; none for a number that names no kind.
  static RedPointPath GetDetail(RedPointTreeDetailType detail);
  static RedPointPath GetMult(RedPointTreeMultType kind);

  static RedPointPath GetPath(RedPointTreeType type, RedPointPath suffix);
  // Below the root that the kind belongs to.
  static RedPointPath GetPath(RedPointTreeDetailType detail);
  // Such as "[0,1,4]".
  static std::string GetPathStr(const RedPointPath& path);

  static std::optional<RedPointTreeDetailType> DetailAt(const RedPointPath& path);
  static std::optional<RedPointTreeDetailType> DetailNamed(std::string_view name);
  static std::optional<RedPointTreeType> TypeNamed(std::string_view name);
};

}  // namespace wuguan
