// The kung-fu manuals owned. Ids are as the manual table stores them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wuguan {

class KungfuData {
 public:
  bool HasKongfu(const std::string& id) const;
  // The id, when it is owned.
  std::optional<std::string> GetKongfu(const std::string& id) const;
  // In order of purchase.
  std::vector<std::string> GetAllKongfu() const;
  // The buyer asks HasKongfu first.
  void PutInKongfu(const std::string& id) const;
};

}  // namespace wuguan
