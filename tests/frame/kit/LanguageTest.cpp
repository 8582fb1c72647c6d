/*
 * Sets the display language and checks that code words stored in simplified script come out in
 * traditional script only when that is the language shown.
 */
#include <gtest/gtest.h>

#include "frame/kit/Language.h"
#include "support/TestRun.h"

namespace wuguan {
namespace {

TEST(LanguageTest, CodeWordsAreShownInTheDisplayLanguageOnly) {
  TestRun run;
  struct Case {
    Language language;
    const char* stored;
    const char* shown;
  };
  // 三丁外 is written alike in both scripts, so it comes out unchanged under the traditional language
  // too.
  for (const auto& [language, stored, shown] : {
           Case{Language::TraditionalChinese, "双甲", "雙甲"},
           Case{Language::TraditionalChinese, "单神内轻单", "單神內輕單"},
           Case{Language::TraditionalChinese, "三丁外", "三丁外"},
           Case{Language::SimplifiedChinese, "双甲内", "双甲内"},
       }) {
    SetDisplayLanguage(language);
    EXPECT_EQ(ShownCodeWords(stored), shown) << stored;
  }
}

}  // namespace
}  // namespace wuguan
