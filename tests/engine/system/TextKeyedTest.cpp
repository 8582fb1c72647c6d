#include <gtest/gtest.h>

#include <string>

#include "engine/system/TextKeyed.h"

namespace wuguan {
namespace {

TEST(TextMemo, KeepsWhatItIsGivenUntilItsBoundThenForgetsAllAtOnce) {
  TextMemo<int, 3> memo;
  EXPECT_EQ(memo.Find("a"), nullptr);
  memo.Keep("a", 1);
  memo.Keep("b", 2);
  memo.Keep("a", 7);  // kept again: the later value stands, and the count does not grow
  memo.Keep("c", 3);
  ASSERT_NE(memo.Find(std::string("a")), nullptr);
  EXPECT_EQ(*memo.Find("a"), 7);
  EXPECT_EQ(*memo.Find("c"), 3);

  memo.Keep("d", 4);
  EXPECT_EQ(memo.Find("a"), nullptr);
  EXPECT_EQ(memo.Find("b"), nullptr);
  ASSERT_NE(memo.Find("d"), nullptr);
  EXPECT_EQ(*memo.Find("d"), 4);
}

}  // namespace
}  // namespace wuguan
