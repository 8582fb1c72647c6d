// Reaches every way of making a disciple stronger by the doors that a player uses.
#include <gtest/gtest.h>

#include "frame/data/DataManager.h"
#include "playtest/Script.h"
#include "support/SavedGame.h"
#include "support/TestDisciple.h"

namespace wuguan {
namespace {

// The parts of the first suit.
constexpr int kSword = 1101, kRobe = 1116, kShoes = 1131;

// Expects five cards in the bag, one for each piece the test puts there: three swords, a robe and
// shoes.
constexpr char kVisitTheMaster[] = R"(
  tap Btn_Right
  wait 1
  tap ScriptureLibraryPanel/Btn_ZhangMen
  tap ZhangMenPanel/Btn_Reputation
  tap ReputationDetailPanel/Btn_Close
  tap Btn_Bag
  expect BagPanel/Ept_EquipmentCompound:5
  tap BagPanel/Btn_Close
  tap ZhangMenPanel/Btn_Close
  tap Btn_Left
  wait 1)";

// The card bought here is the one read in the last leg. The forging turns the three plain swords
// into a single sword of level 1.
constexpr char kBuyACardAndForgeASword[] = R"(
  tap MartialClubPanel/Btn_InsideDoor
  wait 2
  tap TownPanel/Btn_MysteryMen
  tap MysteryMenPanel/Btn_Buy:1
  tap Btn_Exchange
  tap MysteryMenPanel/Btn_Back
  tap TownPanel/Btn_CastSwordMountain
  wait 2
  tap CastSwordMountainPanel/Btn_Compound
  tap EquipmentCompoundPanel/Btn_Compound
  tap EquipmentCompoundPanel/Btn_Compound
  tap RewardDetailPanel/Btn_Close
  tap EquipmentCompoundPanel/Btn_Close)";

// Fields the disciple before dressing it, so that the list can show its mark. The suit needs the
// forged sword, the robe and the shoes, which empties the bag.
constexpr char kFieldAndDress[] = R"(
  tap Btn_StoriesAndThings
  tap Btn_Disciples
  tap Btn_Embattle
  tap Ept_SinglePkPeople
  tap EmbattlePanel/Btn_Return
  expect DiscipleList/Img_On
  tap DiscipleList/Ept_Disciple
  tap Btn_ChangeSuit
  tap ChangeSuitPanel/Btn_Wear:1
  expect DiscipleInformationPanel/Text_SuitEffect)";

// The advert's new draw forfeits the first spin. The third slot is still locked.
constexpr char kLearnASkill[] = R"(
  tap Ept_Skill3
  absent SkillGetPanel
  tap Ept_Skill1
  tap Btn_Learn
  until SkillGetPanel/Btn_Confirm
  tap SkillGetPanel/Btn_Refresh
  wait 6
  absent SkillGetPanel/Btn_Confirm
  tap Btn_Learn
  until SkillGetPanel/Btn_Confirm
  tap SkillGetPanel/Btn_Confirm
  tap Ept_Skill1
  tap SkillUpdatePanel/Btn_Upgrade
  tap SkillUpdatePanel/Btn_Close
  expect Ept_Skill1/Text_SkillLevel 2)";

// The advert ends the reading early, and collecting it frees the slot, which shows its plus again.
constexpr char kReadTheCard[] = R"(
  tap Btn_ZhenYis
  tap Btn_Slot:3
  tap Btn_Unlock
  expect Btn_Slot:3/Img_Plus
  tap Btn_Slot:1
  tap Ept_ZhenyiChoice
  tap ZhenyiPanel/Btn_Ad
  wait 6
  tap Btn_Slot:1
  tap Btn_Read
  expect Btn_Slot:1/Img_Plus)";

TEST(ArtsJourney, ADiscipleIsArmedTaughtAndFieldedAndStaysSoAfterARestart) {
  Playtest play;
  play.SkipTutorial();
  play.Enter();
  const Disciple& recruit = AddTestDisciple({.level = 10, .realm = 5});
  // Kept as a copy, because the disciple is looked up again by ID after the restart.
  const std::string id = recruit.ID();
  for (const int piece : {kSword, kSword, kSword, kRobe, kShoes})
    DataManager().AddEuipment({Stored(piece), 0});
  // The first gift brings up the unlock panel, which has to be closed before the legs start
  // tapping.
  RunScript(play, R"(
    give WuGuanShengWang 3740
    tap UnlockFunctionPanel/Btn_Close
    give TongQian 5000000
    give YuanBao 1000
    give WuXueDian 500)");
  // The order matters: each leg starts on the screen where the one before it ended, and uses what
  // was bought or forged earlier.
  for (const char* leg : {kVisitTheMaster, kBuyACardAndForgeASword, kFieldAndDress, kLearnASkill})
    RunScript(play, leg);
  // Taken after the skill is learned, so the rise checked below comes from the card and not from
  // the suit or the skill.
  const int unread = recruit.GetPower();
  RunScript(play, kReadTheCard);
  const int power = recruit.GetPower();
  EXPECT_GT(power, unread);
  play.Expect("Text_DisciplePower", std::to_string(power));

  play.Away(60);
  play.Enter();
  // From here on the checks read the reloaded game: the worn sword has level 1 from one forging,
  // and the skill has level 2 from learning and one upgrade.
  const Disciple& disciple = *DiscipleSystem::GetDisciple(id);
  EXPECT_EQ(disciple.GetPower(), power);
  EXPECT_EQ(disciple.GetEquipment(EquipmentType::WuQi).Level, 1);
  EXPECT_EQ(disciple.GetData().Skills[0].Level, 2);
  EXPECT_EQ(SaveSystem().DiscipleGetEmbattle().front(), id);
  EXPECT_TRUE(DataManager().GetEquipment().empty());
}

}  // namespace
}  // namespace wuguan
