/*
 * Runs a table of names through NameText::Showable, each paired with whether it may be shown, from
 * ordinary names to invisible, direction-changing and malformed ones.
 */
#include "frame/kit/NameText.h"

#include <gtest/gtest.h>

#include <string>

namespace wuguan {
namespace {

using namespace std::string_literals;

TEST(NameTextTest, ANameNeedsAVisibleMarkAndNoControlOrDirectionCharacter) {
  struct Case {
    std::string name;
    bool showable;
  };
  // The s suffix keeps the null character inside the name; a plain literal would end there and
  // test 林 alone. Spaces around a visible mark are accepted, while a name of nothing but spaces is
  // not.
  for (const auto& [name, showable] : {
           Case{"听涛馆", true},        Case{"阿 ,{\"<b>", true},    Case{"Ａ馆😀", true},
           Case{" 林 ", true},          Case{"林\u200D馆", true},  // a joiner inside a name does no harm
           Case{"林\0馆"s, false},      Case{"林\t馆", false},       Case{"林\n", false},
           Case{"\x7f", false},         Case{"林\u0085", false},     Case{"\u202E馆涛听", false},
           Case{"林\u2066馆", false},   Case{"林\u200F", false},     Case{"   ", false},
           Case{"\u3000\u00A0", false}, Case{"\u200B\u200B", false}, Case{"\u3164\uFEFF", false},
           Case{"\U000E0041", false},   Case{"\xE6\x9E", false},  // cut short
           Case{"\xC0\xAE", false},                               // an overlong dot
           Case{"\xED\xA0\x80", false},                           // half of a pair
       }) {
    EXPECT_EQ(NameText::Showable(name), showable) << name;
  }
}

}  // namespace
}  // namespace wuguan
