#include "persistence/store/TableJson.h"

#include <algorithm>

namespace wuguan {
namespace {

// An item stack as it is stored. IsEmpty follows from the id, so it is written but not believed.
struct StoredStack {
  WUGUAN_FIELD(bool, IsEmpty);
  WUGUAN_FIELD_OR_NULL(std::string, PropertyID);
  WUGUAN_FIELD(int, Num);
};

const std::vector<Column>& EnemyColumns() {
  static const std::vector<Column> columns = ColumnsOf<PropertyEnemy>();
  return columns;
}

// Cells are stored as they are held, and null when never set; only the name is stored in the clear.
void WriteCell(JsonWriter& writer, const PropertyEnemy& enemy, int column) {
  const ColumnKind kind = EnemyColumns()[column].Kind;
  if (kind == ColumnKind::Text) return writer.Text(enemy.TextCell(column));
  if (enemy.Cell(column).empty()) return writer.Null();
  if (kind == ColumnKind::IdList) return WriteJson(writer, enemy.IdListCell(column));
  if (kind == ColumnKind::IntList) return WriteJson(writer, enemy.IntListCell(column));
  writer.Text(enemy.Cell(column));
}

void ReadCell(JsonReader json, PropertyEnemy& enemy, int column) {
  switch (EnemyColumns()[column].Kind) {
    case ColumnKind::Text: return enemy.SetTextCell(column, ReadJson<std::string>(json));
    case ColumnKind::IdList: return enemy.SetIdListCell(column, ReadJson<std::vector<std::string>>(json));
    case ColumnKind::IntList: return enemy.SetIntListCell(column, ReadJson<std::vector<int>>(json));
    default: return enemy.SetCell(column, ReadJson<std::string>(json));
  }
}

}  // namespace

void JsonForm<PropertyType>::Write(JsonWriter& writer, const PropertyType& stack) {
  WriteJson(writer, StoredStack{stack.IsEmpty(), stack.PropertyID, stack.Num});
}

PropertyType JsonForm<PropertyType>::Read(JsonReader json) {
  const auto stored = ReadJson<StoredStack>(json);
  return {stored.PropertyID, stored.Num};
}

void JsonForm<PropertyEnemy>::Write(JsonWriter& writer, const PropertyEnemy& enemy) {
  // A cell is written as its list when it has one, and read back encoded afresh.
  writer.NoteInexact();
  writer.BeginObject();
  for (int column = 0; column < PropertyEnemy::kColumnCount; ++column) {
    writer.Key(EnemyColumns()[column].Name);
    WriteCell(writer, enemy, column);
  }
  writer.EndObject();
}

PropertyEnemy JsonForm<PropertyEnemy>::Read(JsonReader json) {
  PropertyEnemy enemy;
  json.ForEachMember([&enemy](const std::string& key, JsonReader member) {
    const auto column = std::ranges::find(EnemyColumns(), key, &Column::Name);
    if (column == EnemyColumns().end()) throw JsonMismatch("unknown member " + key);
    ReadCell(member, enemy, static_cast<int>(column - EnemyColumns().begin()));
  });
  return enemy;
}

}  // namespace wuguan
