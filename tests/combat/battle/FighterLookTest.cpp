#include "combat/battle/FighterLook.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "disciples/roster/Disciple.h"
#include "engine/figure/FigureData.h"
#include "engine/ui/Sprite.h"
#include "frame/kit/DataEncryptManager.h"
#include "support/TestRun.h"

namespace wuguan {
namespace {

// Disciples of one career and sex wear several looks, picked by name, and a disciple wears the same one on
// every screen: its portrait, head and figure in the roster, and its head and figure in a fight.
TEST(FighterLookTest, DisciplesOfACareerWearEveryLookAndKeepTheirsInAFight) {
  TestRun run;
  constexpr int kNames = 40;
  std::set<std::string> looks;
  for (int career = 1; career <= 4; ++career) {
    for (const bool man : {false, true}) {
      std::set<std::string> ofThisKind;
      for (int i = 0; i < kNames; ++i) {
        DiscipleData record;
        record.Name = "林" + std::to_string(i) + "郎";
        record.CareerID = DataEncryptManager::StringEncoder(career);
        record.IsMan = man;
        const std::string look = Disciple::LookOf(record);
        EXPECT_EQ(look, Disciple::LookOf(record)) << "a look must not change between calls";
        ofThisKind.insert(look);

        const FighterLook inFight{Fighter(record)};
        EXPECT_EQ(inFight.Body(), "Career_" + look);
        EXPECT_EQ(inFight.Head(), "HP_" + look);
      }
      EXPECT_EQ(ofThisKind.size(), 6u) << "career " << career << (man ? " men" : " women");
      EXPECT_TRUE(ofThisKind.contains(std::to_string(career) + "_" + (man ? "1" : "0")))
          << "the career's own look is one of them";
      looks.insert(ofThisKind.begin(), ofThisKind.end());
    }
  }
  ASSERT_EQ(looks.size(), 48u);
  for (const std::string& look : looks) {
    EXPECT_NE(Sprite::Find("HP_" + look), nullptr) << look;
    EXPECT_NE(Sprite::Find("DiZiLiHui_" + look), nullptr) << look;
    EXPECT_NE(FigureData::Load("Career_" + look), nullptr) << look;
  }
}

}  // namespace
}  // namespace wuguan
