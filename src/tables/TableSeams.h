#pragma once

// What the table lookups need to know of the game in progress. The owners connect themselves through Seam.

#include <string>
#include <string_view>
#include <vector>

#include "tables/RowList.h"

namespace wuguan {

class Disciple;
class PropertySheShi;

class IOwnedFacilities {
 public:
  // The best owned level of each slot.
  virtual RowList<PropertySheShi> TopFacilities() const = 0;

 protected:
  ~IOwnedFacilities() = default;
};

class IOwnedManuals {
 public:
  // Stored ids, in the order of purchase.
  virtual std::vector<std::string> OwnedManuals() const = 0;

 protected:
  ~IOwnedManuals() = default;
};

class IDiscipleLookup {
 public:
  // The first disciple of the roster with exactly this id, or null.
  virtual Disciple* FindDisciple(std::string_view id) = 0;

 protected:
  ~IDiscipleLookup() = default;
};

}  // namespace wuguan
