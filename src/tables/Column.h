#pragma once

// How a row class declares its columns. One line gives a column its accessors, its place in the asset and its
// treatment by the importer:
//
//   class PropertyGift : public Item {
//     WUGUAN_COLUMNS_BEGIN;
//     WUGUAN_COLUMN(Text, Name);  // Name() is the decoded text.
//     WUGUAN_COLUMN(Int, Cost);   // Cost() is the stored cell, GetCost() the number.
//     WUGUAN_COLUMNS_END;
//   };
//
// A setter takes what its getter gives. Columns are numbered by their lines, so no other line may come
// between them; the build fails if one does.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wuguan {

// Every kind is stored through the value codec unless it says otherwise. An empty cell is stored empty.
enum class ColumnKind {
  Int,         // X() stored, GetX() int. Also ids and group keys, which are compared as stored.
  Float,       // X() stored, GetX() float.
  ItemId,      // As Int; the sheet may write the name of the item's kind.
  Digits,      // X() the decoded digits, GetX() int.
  Text,        // X() decoded, in the asset's language.
  StoredText,  // X() stored, GetX() decoded, in the asset's language.
  Code,        // X() decoded, the same in both languages: a name that code or assets go by.
  IdList,      // X() a list of stored ids. The sheet separates them with commas.
  IntList,     // X() a list of ints, not encoded.
  Derived,     // X() a text that the import works out; not encoded and not in the sheet.
  DerivedInt,  // The same for an int.
};

struct Column {
  std::string_view Name;
  ColumnKind Kind;
};

template <int>
struct ColumnNumber {};

// The columns of a row class, in order.
template <class Row>
std::vector<Column> ColumnsOf() {
  return []<int... Number>(std::integer_sequence<int, Number...>) {
    return std::vector<Column>{Row::Describe(ColumnNumber<Number>{})...};
  }
  (std::make_integer_sequence<int, Row::kColumnCount>{});
}

}  // namespace wuguan

#define WUGUAN_COLUMNS_BEGIN \
 public:                     \
  static constexpr int kFirstColumnLine = __LINE__ + 1

#define WUGUAN_COLUMNS_END static constexpr int kColumnCount = __LINE__ - kFirstColumnLine

#define WUGUAN_COLUMN(Kind, X)                                                            \
  static constexpr int k##X = __LINE__ - kFirstColumnLine;                                \
  static constexpr Column Describe(ColumnNumber<k##X>) { return {#X, ColumnKind::Kind}; } \
  WUGUAN_ACCESSORS_##Kind(X) static_assert(true)

// clang-format off
#define WUGUAN_STORED_ACCESSORS(X)                    \
  const std::string& X() const { return Cell(k##X); } \
  void Set##X(std::string_view stored) { SetCell(k##X, stored); }
#define WUGUAN_TYPED_ACCESSORS(X, Type, Form)   \
  Type X() const { return Form##Cell(k##X); }   \
  void Set##X(const Type& value) { Set##Form##Cell(k##X, value); }

#define WUGUAN_ACCESSORS_Int(X)        WUGUAN_STORED_ACCESSORS(X) int Get##X() const { return IntCell(k##X); }
#define WUGUAN_ACCESSORS_Float(X)      WUGUAN_STORED_ACCESSORS(X) float Get##X() const { return FloatCell(k##X); }
#define WUGUAN_ACCESSORS_ItemId(X)     WUGUAN_ACCESSORS_Int(X)
#define WUGUAN_ACCESSORS_Digits(X)     WUGUAN_ACCESSORS_Text(X) int Get##X() const { return IntCell(k##X); }
#define WUGUAN_ACCESSORS_Text(X)       WUGUAN_TYPED_ACCESSORS(X, std::string, Text)
#define WUGUAN_ACCESSORS_StoredText(X) WUGUAN_STORED_ACCESSORS(X) std::string Get##X() const { return TextCell(k##X); }
#define WUGUAN_ACCESSORS_Code(X)       WUGUAN_ACCESSORS_Text(X)
#define WUGUAN_ACCESSORS_IdList(X)     WUGUAN_TYPED_ACCESSORS(X, std::vector<std::string>, IdList)
#define WUGUAN_ACCESSORS_IntList(X)    WUGUAN_TYPED_ACCESSORS(X, std::vector<int>, IntList)
#define WUGUAN_ACCESSORS_Derived(X)    WUGUAN_STORED_ACCESSORS(X)
#define WUGUAN_ACCESSORS_DerivedInt(X) WUGUAN_TYPED_ACCESSORS(X, int, PlainInt)
// clang-format on
