/*
 * Pins down the exact text that ToJson writes for records declared with the field macros, and what
 * FromJson and TryFromJson take back. Sample gathers the kinds of field whose empty, null and
 * default forms differ, and Measured adds a double. Several tests go from text to value and back,
 * so a change in either direction shows up as a changed text.
 */
#include "persistence/store/RecordJson.h"

#include <gtest/gtest.h>

#include <cmath>

namespace wuguan {
namespace {

enum class Shade { Light, Dark };

struct Inner {
  WUGUAN_FIELD(int, Number);
};

struct Sample {
  WUGUAN_FIELD(int, Count, 7);
  WUGUAN_FIELD(bool, Flag, true);
  WUGUAN_FIELD(Shade, Kind, Shade::Dark);
  WUGUAN_FIELD(std::string, Text);
  WUGUAN_FIELD_OR_NULL(std::string, Id);
  WUGUAN_FIELD(std::vector<int>, List);
  WUGUAN_FIELD(std::optional<std::vector<int>>, Maybe);
  // An empty text in this list is a gap and is written as null, while the plain Text field writes
  // its empty text as "".
  WUGUAN_FIELD_WITH_GAPS(std::vector<std::string>, Places, "a", "", "b");
  WUGUAN_FIELD(Inner, Nested);
};

TEST(RecordJson, WritesFieldsInDeclaredOrderAndTellsNullFromEmpty) {
  const std::string json =
      R"({"Count":7,"Flag":true,"Kind":1,"Text":"","Id":null,"List":[],"Maybe":null,"Places":["a",null,"b"],)"
      R"("Nested":{"Number":0}})";
  EXPECT_EQ(ToJson(Sample{}), json);
  EXPECT_EQ(ToJson(FromJson<Sample>(json)), json);
}

TEST(RecordJson, WritesDoublesToFifteenDigits) {
  // Fifteen significant digits are kept: 1799056800.1234567 has ten before the point, which leaves
  // five after it, rounded to .12346. Whole numbers keep a ".0", and very large or small ones turn
  // to an exponent.
  const std::pair<double, const char*> cases[] = {
      {0, "0.0"},      {-2, "-2.0"},       {1799056800.1234567, "1799056800.12346"},
      {1e15, "1E+15"}, {0.0001, "0.0001"}, {0.000015, "1.5E-05"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(ToJson(value), text);
  EXPECT_THROW(ToJson(std::nan("")), std::domain_error);
}

TEST(RecordJson, WritesTextsInAscii) {
  const std::string text = "松\"\\/\b\f\n\r\t\x01\x7F~😀";
  // The last character lies beyond U+FFFF, so it takes two escapes, a surrogate pair.
  EXPECT_EQ(ToJson(text), R"("\u677E\"\\/\b\f\n\r\t\u0001\u007F~\uD83D\uDE00")");
  EXPECT_EQ(FromJson<std::string>(ToJson(text)), text);
  // Bytes that are not UTF-8 are replaced, not refused: the cut-off sequence E6 9D becomes one
  // U+FFFD, and so does the encoded surrogate ED A0 80.
  EXPECT_EQ(FromJson<std::string>(ToJson(std::string("a\xE6\x9D"
                                                     "z\xED\xA0\x80"))),
            "a\uFFFDz\uFFFD");
}

TEST(RecordJson, AMissingMemberIsZeroRatherThanTheDefault) {
  // Count would be 7 in a fresh Sample but is 0 here. A null is accepted for a list, though not
  // for a number.
  const auto sample = FromJson<Sample>(R"({"List":null,"Text":"kept"})");
  EXPECT_EQ(sample.Count, 0);
  EXPECT_FALSE(sample.Flag);
  EXPECT_TRUE(sample.Places.empty());
  EXPECT_EQ(sample.Text, "kept");
}

TEST(RecordJson, RefusesWhatIsNotTheRecord) {
  // 2147483648 is one more than a 32-bit int can hold.
  for (const char* json :
       {"", "null", "[]", "{", R"({"Extra":1})", R"({"Count":null})", R"({"Count":"1"})", R"({"Count":1.5})",
        R"({"Count":2147483648})", R"({"Flag":0})", R"({"Nested":null})", R"({"Text":3})",
        R"({"List":[null]})", R"({"Nested":{"Extra":1}})"}) {
    EXPECT_FALSE(TryFromJson<Sample>(json)) << json;
  }
}

struct Measured {
  WUGUAN_FIELD(double, Length);
  WUGUAN_FIELD(std::vector<Inner>, Parts);
};

// Two values compare alike exactly when they are written alike.
TEST(RecordJson, ValuesCompareAlikeWhenWrittenAlike) {
  const auto changed = [](auto change) {
    Sample sample;
    change(sample);
    return sample;
  };
  const Sample cases[] = {
      changed([](Sample&) {}),
      changed([](Sample& s) { s.Nested.Number = 1; }),
      changed([](Sample& s) { s.Maybe = std::vector<int>(); }),
      changed([](Sample& s) { s.Places.back() = ""; }),
      changed([](Sample& s) { s.List = {0}; }),
      changed([](Sample& s) { s.Kind = Shade::Light; }),
  };
  for (const Sample& a : cases) {
    for (const Sample& b : cases)
      EXPECT_EQ(WrittenAlike(a, b), ToJson(a) == ToJson(b)) << ToJson(a) << ToJson(b);
  }
  // 0.0 and -0.0 are equal under ==, so this pair checks that WrittenAlike goes by the text
  // instead.
  const Measured measured[] = {{0.0, {}}, {-0.0, {}}, {0.0, {{1}}}, {0.0, {{2}}}};
  for (const Measured& a : measured) {
    for (const Measured& b : measured)
      EXPECT_EQ(WrittenAlike(a, b), ToJson(a) == ToJson(b)) << ToJson(a) << ToJson(b);
  }
}

TEST(RecordJson, AMapKeepsItsOrder) {
  const std::string json = R"({"b":"1","a":"2"})";
  EXPECT_EQ(ToJson(FromJson<TextMap>(json)), json);
  // Its keys are texts, escaped as any other.
  const std::string escaped = R"({"a":"1","\u677E\"\n":"2","~":"3"})";
  EXPECT_EQ(ToJson(FromJson<TextMap>(escaped)), escaped);
}

}  // namespace
}  // namespace wuguan
