#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/kit/ExcelTextType.h"
#include "tables/core/PropertyType.h"

namespace wuguan {

// The rules of the furnace: pieces are cast one after another from a saved queue. Ids are as stored.
class Casting {
 public:
  struct Progress {
    double elapsed = 0;
    double duration = 0;
  };

  static std::vector<PropertyType> Recipe(const std::string& equipmentId);
  // Why a cast of the piece would be refused now, if it would.
  static std::optional<ExcelTextType> Refusal(const std::string& equipmentId);
  // Takes the materials and queues the piece, or says why not.
  static std::optional<ExcelTextType> Cast(const std::string& equipmentId);
  // Takes a waiting piece out of the queue and gives its materials back.
  static void Cancel(int position, const std::string& equipmentId);

  // Delivers the pieces that are due, and gives the rest, the one in the furnace first.
  static std::vector<std::string> Queue();
  // Of the piece in the furnace, if there is one.
  static std::optional<Progress> Current();
  // Until the whole queue is done.
  static double SecondsLeft();
};

}  // namespace wuguan
