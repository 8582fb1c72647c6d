/*
 * Checks what the queries of the game's tables answer, using tables of a few rows typed into each
 * test. SmallTable takes the column names and one text per row, with cells parted by bars; a test
 * names just the columns it needs and may leave off cells at a row's end. At counts positions from
 * 0, so in a table with the IDs 1, 2, 3 the row with ID 3 is At(2). FaultsOf takes the same kind
 * of input but returns the import's complaints.
 */
#include "support/TestRun.h"
#include "tables/AllTables.h"
#include "tables/SmallTable.h"

namespace wuguan {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

class QueriesTest : public testing::Test {
 protected:
  // Built anew for each test. Its log capture fails the test over any fault that was logged and
  // not taken.
  TestRun run;
};

// The fields are the number of levels reached, the current row and the next one. Levels 2 and 3
// share the threshold 20, so 20 points reach both and give 3. Past the last level, the next row is
// the last row again.
TEST_F(QueriesTest, BattlePassLevels) {
  const auto pass = SmallTable<PropertyZhanLingLevelManager>("ID|JiFen", {"1|10", "2|20", "3|20", "4|50"});
  EXPECT_THAT(pass.GetLevel(9), FieldsAre(0, nullptr, pass.At(0)));
  EXPECT_THAT(pass.GetLevel(10), FieldsAre(1, pass.At(0), pass.At(1)));
  EXPECT_THAT(pass.GetLevel(20), FieldsAre(3, pass.At(2), pass.At(3)));
  EXPECT_THAT(pass.GetLevel(999), FieldsAre(4, pass.At(3), pass.At(3)));
}

// Keys are compared in stored form, so a plain "0" misses the offer that Stored(0) finds. 30
// points lie between two chests and get neither, as nothing is rounded down to 25.
TEST_F(QueriesTest, OffersAndChestsMatchExactly) {
  const auto offers =
      SmallTable<PropertyLimitBuyManager>("ID|PropertyID|CostPropertyID", {"1|7|1", "2|8|0", "3|7|0"});
  EXPECT_EQ(offers.GetPropertyLimitBuy(Stored(7), Stored(0)), offers.At(2));
  EXPECT_EQ(offers.GetPropertyLimitBuy(Stored(7), "0"), nullptr);
  const auto chests =
      SmallTable<PropertyDailyTaskBoxManager>("ID|JiFen|BonusGroup", {"1|25|301", "2|50|302"});
  EXPECT_EQ(chests.GetBonus(50), Stored(302));
  EXPECT_EQ(chests.GetBonus(30), std::nullopt);
}

// The rows are out of order on purpose: stage 3 gathers rows 2 and 4 from either side of stage 2.
// A stage past the highest gives an empty list.
TEST_F(QueriesTest, StagesEndAfterTheHighest) {
  const auto tasks = SmallTable<PropertyGuideTaskManager>("ID|Pharse", {"1|1", "2|3", "3|2", "4|3"});
  EXPECT_EQ(tasks.MaxStage(), 3);
  EXPECT_THAT(Ids(tasks.GetPropertyGuideTask(3)), ElementsAre(2, 4));
  EXPECT_THAT(tasks.GetPropertyGuideTask(4), IsEmpty());
}

// A name is built from the ID's first digit, a place, the sequence and the level. The place is not
// always the position: 3 under 1001 becomes 1 and 4 under 3001 becomes 3, while 7 under 1001 stays
// 7. The 5001 row shows neither its sequence 3 nor its level 4. In these cases the menu departs
// from the scene just at position 6 of 4001, where sequence 5 adds _B and sequence 6 has no
// picture.
TEST_F(QueriesTest, FacilityPictures) {
  const struct {
    const char* row;
    const char* scene;
    const char* menu;
  } cases[] = {
      {"1001|3|2|4", "S_1_1_2_4", "S_1_1_2_4"},   {"1001|7|2|4", "S_1_7_2_4", "S_1_7_2_4"},
      {"2001|3|1|2", "S_2_2_1_2", "S_2_2_1_2"},   {"3001|4|1|2", "S_3_3_1_2", "S_3_3_1_2"},
      {"4001|4|5|1", "S_4_1_5_1", "S_4_1_5_1"},   {"4001|6|3|1", "S_4_6_3_1", "S_4_6_3_1"},
      {"4001|6|5|1", "S_4_6_5_1", "S_4_6_5_1_B"}, {"4001|6|6|1", "S_4_6_6_1", ""},
      {"4001|8|5|1", "S_4_8_5_1", "S_4_8_5_1"},   {"5001|2|3|4", "S_5_2_1", "S_5_2_1"},
  };
  // The auto return type copies the row out, so nothing points into the table made for the call.
  const auto facility = [](const char* row) {
    return SmallTable<PropertySheShiWuGuanManager>("ID|Position|Sequence|Level", {row}).Rows().at(0);
  };
  for (const auto& [row, scene, menu] : cases) {
    EXPECT_EQ(facility(row).GetSprite(), scene);
    EXPECT_EQ(facility(row).GetEptBuildingSprite(), menu);
  }
  // Position 7 borrows the picture of place 5 and ends in 3 although its level is 1; position 8
  // uses its own numbers.
  EXPECT_EQ(facility("4001|7|3|1").GetEmptySprite(), "S_4_5_3_3_P");
  EXPECT_EQ(facility("4001|8|3|1").GetEmptySprite(), "S_4_8_3_1_P");
  EXPECT_EQ(facility("4001|5|6|1").GetEmptySprite(), "");
  EXPECT_EQ(PropertySheShi().GetIndex(), 0);
}

// Position 2 is met first, so its group comes before that of position 1, and it takes in row 3022
// although another position stands between.
TEST_F(QueriesTest, SlotsComeInOrderOfFirstAppearance) {
  const auto area = SmallTable<PropertySheShiSuSheManager>("ID|Position", {"3021|2", "3011|1", "3022|2"});
  ASSERT_EQ(area.GetAllType().size(), 2u);
  EXPECT_THAT(Ids(area.GetAllType()[0]), ElementsAre(3021, 3022));
}

// GetPro takes positions, not IDs: 2, 0 and 2 give the IDs 3, 1 and 3, in the order asked and with
// the repeat kept, while 9 and -1 drop out. GetDizi closes the gap left by the second member,
// which has no cell.
TEST_F(QueriesTest, PositionsOutsideATableAreLeftOut) {
  const auto guests = SmallTable<PropertySpecialGuestManager>("ID|Percent", {"1|10", "2|20", "3|30"});
  EXPECT_THAT(Ids(guests.GetPro({2, 9, 0, -1, 2}).Rows), ElementsAre(3, 1, 3));
  const auto rivals = SmallTable<PropertyWuGuanEnemyManager>("ID|DiZiID1|DiZiID3", {"1|11|13", "2", "3"});
  EXPECT_THAT(Ids(rivals.GetEnemies(2)), ElementsAre(2, 3));
  EXPECT_THAT(rivals.At(0)->GetDizi(), ElementsAre(Stored(11), Stored(13)));
}

// The fields are the last story unlocked and the ID of the level that unlocks the next. Level 3
// unlocks nothing itself, so it still has story 1 and waits for level 4; 0 means that no story is
// left.
TEST_F(QueriesTest, StoriesSkipLevelsThatUnlockNone) {
  const auto levels = SmallTable<PropertyIntamacyManager>("ID|UnlockStory", {"1", "2|1", "3", "4|2", "5"});
  EXPECT_THAT(levels.GetStoryLevel(1), FieldsAre(0, 2));
  EXPECT_THAT(levels.GetStoryLevel(3), FieldsAre(1, 4));
  EXPECT_THAT(levels.GetStoryLevel(5), FieldsAre(2, 0));
}

// The order matters: the faults expected below name a column by its number here, counted from 1.
constexpr char kPageColumns[] = "ID|Group|SequenceTag|ChoiceA|ChoiceANextID|ChoiceB|ChoiceBNextID";

// In group 10, page 1 leads to 2 and 3, and 2 leads on to 4, hence two paths. The second answer of
// page 2 is a wide space and counts as no answer, so its missing page 99 is no fault. Both answers
// of page 5 lead to 6, and that path is listed twice. Group 30 is not open and is left out; page 8
// has no answers and so no paths. The letters follow the career rows' IDs 1, 2, 4, not their order
// in the sheet.
TEST_F(QueriesTest, TheBookListsEveryPathOfTheOpenLettersByCareerRow) {
  const auto pages = SmallTable<PropertyLetterManager>(
      kPageColumns, {"1|10|1|甲|2|乙|3", "2|10|0|甲|4| 　|99", "3|10|0", "4|10|0", "5|20|1|甲|6|乙|6",
                     "6|20|0", "7|30|1", "8|40|1"});
  const auto careers = SmallTable<PropertyCareerLetterManager>(
      "ID|CareerID|LetterGroup|Open", {"2|0|10|1", "1|3|20|1", "3|3|30|0", "4|1|40|1"});
  using Paths = std::vector<std::vector<int>>;
  EXPECT_THAT(pages.GetAllLetter(careers),
              ElementsAre(FieldsAre(Stored(20), Paths{{5, 6}, {5, 6}}),
                          FieldsAre(Stored(10), Paths{{1, 2, 4}, {1, 3}}), FieldsAre(Stored(40), Paths{})));
  EXPECT_EQ(pages.GetLetter(Stored(20)), pages.At(4));
  EXPECT_EQ(pages.GetLetter(Stored(50)), nullptr);
  // Rows of the career itself come first, then those of career 0, which every career gets. Row 3
  // appears although it is not open.
  EXPECT_THAT(Ids(careers.GetPropertyCareenLetter(Stored(3))), ElementsAre(1, 3, 2));
  EXPECT_THAT(Ids(careers.GetPropertyCareenLetter(Stored(9))), ElementsAre(2));
}

TEST_F(QueriesTest, BrokenLetterTreesFailTheImport) {
  const auto faults = [](const std::vector<std::string>& rows) {
    return FaultsOf<PropertyLetterManager>(kPageColumns, rows);
  };
  EXPECT_THAT(faults({"1|1|1|甲|2", "2|1|0|甲|3", "3|1|0|甲|2"}),
              ElementsAre("sheet:3:1: error: ID: the answers lead in a cycle back to this page"));
  EXPECT_THAT(faults({"1|1|1|||乙|5"}), ElementsAre(HasSubstr("sheet:2:7:")));
  EXPECT_THAT(faults({"1|1|1", "2|1|1"}), ElementsAre(HasSubstr("two first pages")));
  EXPECT_THAT(FaultsOf<PropertyCareerLetterManager>("ID|LetterGroup", {"1|5", "2|5"}),
              ElementsAre(HasSubstr("sheet:3:2:")));
}

// A wide full stop is added unless the line already ends in a mark that counts. The tilde and the
// ASCII full stop do not count, so "Hm." ends in both stops.
TEST_F(QueriesTest, PlotLinesGetAFullStopAndASide) {
  const auto talk = SmallTable<PropertyDialogueManager>("ID|CharacterID|Dialogue",
                                                        {"1|3|且慢…", "2|3|好~", "3|5|Hm.", "4|1|是？"});
  std::vector<std::pair<std::string, int>> lines;
  for (const PropertyDialogue& line : talk.Rows()) lines.emplace_back(line.Dialogue(), line.Position());
  EXPECT_THAT(lines, ElementsAre(Pair("且慢…", 1), Pair("好~。", 1), Pair("Hm.。", 2), Pair("是？", 1)));
  EXPECT_FALSE(PropertyDialogueManager::ContainPunctuation(""));
  EXPECT_FALSE(PropertyDialogueManager::ContainPunctuation("丂"));  // Its last byte is that of a full stop.
}

// Each summary joins how many stats share the best grade, the grade's name, its number and the
// strongest stat. Row 1 has grade 4 twice, and its tie of 10 to 10 goes to the first stat. Grades
// 0 and 7 have no name, so just the number shows. Row 3 has equal grades, which shows that the
// strongest stat is judged by value.
TEST_F(QueriesTest, OpponentsAreGradedAndReadBack) {
  const auto enemies = SmallTable<PropertyEnemyManager>(
      "ID|WaiPinZhi|NeiPinZhi|QingPinZhi|Wai|Nei|Qing|Skill1|SkillLevel1|Skill3|SkillLevel3|Talents|"
      "TalentLevels",
      {"1|4|4|2|10|10|5|7|2|9|4|3,5|1,2", "2|1|6|1|5|10|10", "3|0|0|0|5|5|10", "4|7|1|1"});
  std::vector<std::string> summaries;
  for (const PropertyEnemy& row : enemies.Rows())
    summaries.push_back(row.PinZhi() + row.PinZhiInt() + row.GetMostPinZhi());
  EXPECT_THAT(summaries, ElementsAre("双甲4外", "单神6内", "三0轻", "单7外"));
  const PropertyEnemy& first = *enemies.At(0);
  EXPECT_EQ(first.GetPower(), 25);
  // The second skill has no column, yet 9 keeps its own level 4 and does not slip to another.
  EXPECT_THAT(first.GetSkills(), FieldsAre(ElementsAre(Stored(7), Stored(9)), ElementsAre(2, 4)));
  EXPECT_THAT(first.Talents(), ElementsAre(Stored(3), Stored(5)));
  EXPECT_THAT(first.TalentLevels(), ElementsAre(1, 2));
  EXPECT_THAT(enemies.At(1)->Talents(), IsEmpty());
}

// Three skills are asked of a table of two, so fewer come back than there are levels, and the
// surplus level must do no harm. The results of GetPerfectPlay stop at 0 however low its argument
// goes.
TEST_F(QueriesTest, AMadeUpOpponentKeepsItsNameAndSurvivesShortListsAndBadLuck) {
  const auto skills = SmallTable<PropertySkillManager>("ID", {"1", "2"});
  PropertyEnemy enemy;
  enemy.SetName("赵铁柱");
  enemy.SetLucky(Stored(200));
  enemy.AddSkills(skills.GetRandomSkills(3), {1, 2, 3});
  EXPECT_EQ(enemy.Name(), "赵铁柱");
  EXPECT_THAT(enemy.GetSkills().Ids, UnorderedElementsAre(Stored(1), Stored(2)));
  EXPECT_THAT(skills.GetRandomSkills(0), IsEmpty());
  EXPECT_EQ(enemy.GetPerfectPlay(), 1.f);
  EXPECT_EQ(enemy.GetPerfectPlay(-200), 0.f);
  EXPECT_EQ(enemy.GetPerfectPlay(-400), 0.f);
  EXPECT_EQ(enemy.GetPerfectPlay(-500), 0.f);
}

// A reputation of 10 is below the first threshold but still gets the first row. At 5000 the next
// level is compared with At(3), one past the last row.
TEST_F(QueriesTest, ReputationThresholds) {
  const auto levels = SmallTable<PropertyHonorLevelManager>("ID|Honor|ZhenPosition|DiZiCountLv1|DiZiCountLv2",
                                                            {"1|50|1|6|2", "2|100|1|7|3", "3|300|2|8|4"});
  for (const auto& [reputation, position] : {std::pair{10, 0}, {99, 0}, {100, 1}, {5000, 2}}) {
    EXPECT_EQ(&levels.GetHonorLevel(reputation), levels.At(position));
    EXPECT_EQ(levels.GetNextHonorLevel(reputation), levels.At(position + 1));
  }
  EXPECT_EQ(levels.GetDiscipleNum(1, 100), 7);
  EXPECT_EQ(levels.GetDiscipleNum(2, 100), 3);
  // Below the first threshold the count is 1, not the 2 in the first row; a disciple level without
  // a column gives 1 as well.
  EXPECT_EQ(levels.GetDiscipleNum(2, 10), 1);
  EXPECT_EQ(levels.GetDiscipleNum(3, 100), 1);
  // Position 2 first appears at level 3. No row offers position 4, and the answer is then 1.
  EXPECT_EQ(levels.GetEmbattleNeedLevel(2), 3);
  EXPECT_EQ(levels.GetEmbattleNeedLevel(4), 1);
  EXPECT_EQ(levels.GetJumpBattleLockLevel(), 3);
  EXPECT_THAT(Ids(levels.ZhenLock()), ElementsAre(1, 3));
}

// Row 1 fills both cells and the score of 50 is ignored; an empty row gives 0 for kind and amount.
// The card keeps both effects, Wai first although the sheet names Qing first, with the amounts as
// plain text.
TEST_F(QueriesTest, TheFirstFilledCellDecidesABuffOrACard) {
  const auto buffs = SmallTable<PropertyQiecuoBuffManager>("ID|NeiBai|Score", {"1|10|50", "2||1", "3"});
  EXPECT_THAT(buffs.At(0)->GetBuff(), FieldsAre(1, 10));
  EXPECT_THAT(buffs.At(1)->GetBuff(), FieldsAre(3, 1));
  EXPECT_THAT(buffs.At(2)->GetBuff(), FieldsAre(0, 0));
  using Effect = PropertyZhenYi::ZhenYiEffect;
  const auto cards = SmallTable<PropertyZhenYiManager>("ID|Qing|Wai", {"4001|20|3"});
  EXPECT_THAT(cards.At(0)->GetEffect(),
              ElementsAre(FieldsAre(Effect::Wai, "3"), FieldsAre(Effect::Qing, "20")));
}

// One word per kind makes the random name certain. The pools' numbers are not the column's values:
// a 5 in the sheet lands in JingJie3 and a 10 in JingJie5. The last field is the sum of the
// weights, 4 + 6.
TEST_F(QueriesTest, NamesAndSkillPoolsAreSortedAtImport) {
  const auto names = SmallTable<PropertyDiZiNameManager>("ID|Type|Word", {"1|1|赵", "2|2|铁柱", "3|4|无"});
  EXPECT_EQ(names.GetXing() + names.GetManName(), "赵铁柱");
  EXPECT_EQ(names.GetWomamName(), "");
  const auto pools =
      SmallTable<PropertyJingJieSkillManager>("ID|JingJie|Percent", {"1|10|4", "2|3|9", "3|5|9", "4|10|6"});
  EXPECT_THAT(pools.JingJie1(), IsEmpty());
  EXPECT_THAT(Ids(pools.JingJie3()), ElementsAre(3));
  EXPECT_THAT(pools.GetRandomData(pools.JingJie5()), FieldsAre(ElementsAre(Stored(4), Stored(6)), 10));
}

// Costs add up along one curve: 0 + 5 to level 2, and 0 + 5 + 10 for level 7, which lies past the
// end. The 99 belongs to another curve. The last total level needs 0 points, not the 60 in its
// row. Asking for five talents out of four gives each of them once.
TEST_F(QueriesTest, TalentCosts) {
  const auto curves = SmallTable<PropertySkillTalentLevelManager>(
      "ID|LevelUpType|Level|LevelUpCostTalent", {"1|1|1|0", "2|1|2|5", "3|2|1|99", "4|1|3|10"});
  EXPECT_EQ(curves.GetSingleTalentAllCost(Stored(1), 2), 5);
  EXPECT_EQ(curves.GetSingleTalentAllCost(Stored(1), 7), 15);
  EXPECT_EQ(curves.GetSkillTalentLevel(Stored(1), 3), curves.At(3));
  EXPECT_EQ(curves.GetSkillTalentLevel(Stored(1), 4), nullptr);
  const auto totals = SmallTable<PropertyTalentTotalLevelManager>("ID|Point", {"1|10", "2|30", "3|60"});
  EXPECT_EQ(totals.GetNeedPoint(""), 10);
  EXPECT_EQ(totals.GetNeedPoint(Stored(0)), 10);
  EXPECT_EQ(totals.GetNeedPoint(Stored(2)), 30);
  EXPECT_EQ(totals.GetNeedPoint(Stored(3)), 0);
  const auto talents =
      SmallTable<PropertyTalentManager>("ID|School|Level", {"1|1|2", "2|1|1", "3|2|1", "4|1|1"});
  EXPECT_THAT(Ids(talents.GetTalents(Stored(1)).at(1)), ElementsAre(2, 4));
  EXPECT_THAT(Ids(talents.GetRandomTalents(5)), UnorderedElementsAre(1, 2, 3, 4));
}

// Both suits name 1101 and the later one wins; 1103 is in none. Split must run before SuitID is
// read. The compound map leads from the piece spent, 1102, to the piece made, 1101. A suit lists
// all three effects, with 0 for those not filled.
TEST_F(QueriesTest, PiecesJoinTheLastSuitThatNamesThem) {
  auto pieces = SmallTable<PropertyEquipmentManager>("ID|HeCostID", {"1101|1102", "1102", "1103"});
  const auto suits =
      SmallTable<PropertyEquipmentPackageManager>("ID|WuID|YiID|WaiBai", {"1|1102|1101|12", "2|1101"});
  pieces.Split(suits.Rows());
  EXPECT_EQ(pieces.At(0)->SuitID(), Stored(2));
  EXPECT_EQ(pieces.At(1)->SuitID(), Stored(1));
  EXPECT_EQ(pieces.At(2)->SuitID(), "");
  EXPECT_THAT(pieces.GetCompound(), ElementsAre(Pair(Stored(1102), Stored(1101))));
  using Effect = PropertyEquipmentPackage::SuitEffect;
  EXPECT_THAT(suits.At(0)->GetSuit(), ElementsAre(FieldsAre(Effect::WaiBai, 12), FieldsAre(Effect::NeiBai, 0),
                                                  FieldsAre(Effect::QingBai, 0)));
}

// With 2 experience the first row is both the level and the next one. At the last level the next
// row falls back to the first, so a caller must look at the position to tell that the end is
// reached.
TEST_F(QueriesTest, MiningLevelsCountExperienceDirectly) {
  const auto levels = SmallTable<PropertyCaiKuangManager>("ID|Exp", {"1|5", "2|10", "3|30"});
  for (const auto& [experience, position, next] : {std::tuple{2, 0, 0}, {5, 0, 1}, {10, 1, 2}, {30, 2, 0}}) {
    const auto progress = levels.GetPropertyCaiKuang(experience);
    EXPECT_EQ(progress.Position, position);
    EXPECT_EQ(&progress.Level, levels.At(position));
    EXPECT_EQ(&progress.NextLevel, levels.At(next));
  }
}

}  // namespace
}  // namespace wuguan
