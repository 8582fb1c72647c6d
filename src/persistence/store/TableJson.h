// The saved forms of the two table types that records hold: item stacks and made-up opponents.
#pragma once

#include "persistence/store/RecordJson.h"
#include "tables/core/PropertyType.h"
#include "tables/enemies/PropertyEnemy.h"

namespace wuguan {

template <>
struct JsonForm<PropertyType> {
  static void Write(JsonWriter& writer, const PropertyType& stack);
  static PropertyType Read(JsonReader json);
};

template <>
struct JsonForm<PropertyEnemy> {
  static void Write(JsonWriter& writer, const PropertyEnemy& enemy);
  static PropertyEnemy Read(JsonReader json);
};

}  // namespace wuguan
