/*
 * Exercises casting, idle mining and the treasure dig, first as screen samples, then through their
 * static functions, and last as one playthrough of the forge. These functions share their state
 * through the save and the player's goods, so the order of calls matters: materials before
 * casting, a reset before idle time is measured, and a hired digger before a dig. Time passes only
 * when a test moves the clock or goes away.
 */
#include <gmock/gmock.h>

#include "combat/forge/CastPanel.h"
#include "combat/forge/Casting.h"
#include "combat/forge/DigGame.h"
#include "combat/forge/Ept_ChangeMine.h"
#include "combat/forge/IdleMining.h"
#include "combat/forge/MineGamePanel.h"
#include "combat/forge/MineHangUpPanel.h"
#include "frame/data/DataManager.h"
#include "hall/rangers/RangerSystem.h"
#include "persistence/SaveSystem.h"
#include "playtest/Script.h"
#include "support/ScreenSample.h"
#include "support/TestStage.h"
#include "tables/equipment/PropertyEquipmentFrom.h"

namespace wuguan {
namespace {

const std::string& Piece(int index) {
  return PropertyEquipmentFromManager::Load().GetEquipmentList().at(index);
}

void GiveMaterials(const std::string& piece, int times) {
  for (int i = 0; i < times; ++i) DataManager().AddMine(Casting::Recipe(piece));
}

void HireDigger() { RangerSystem::Instance().AddRanger(DataEncryptManager::StringEncoder(8)); }

// Positions count from 0. If no cell held a treasure, the result would be the field's size, which
// is not a valid cell.
int TreasurePosition() {
  const auto field = DigGame::Field();
  return static_cast<int>(std::ranges::find_if(field, &MineGameGridType::IsTreasure) - field.begin());
}

// A hall that has unlocked everything, with the camera on the forge mountain.
void GoToForge(Playtest& play, double secondsAway) {
  play.Away(secondsAway);
  RunScript(play, "enter\ntap Btn_InsideDoor\nwait 1\ntap Btn_CastSwordMountain\nwait 1");
}

SCREEN_SAMPLE(CastPanel) {
  GiveMaterials(Piece(0), 5);
  PanelDock::OpenPanel<CastPanel>();
  for (const char* path :
       {"Ept_CastGood:1", "CastPanel/Btn_Cast", "CastPanel/Btn_Cast", "CastPanel/Btn_Cast"})
    play.Tap(path);
}

SCREEN_SAMPLE(MineHangUpPanel) {
  SaveSystem().ResetHangUpMine();
  Runtime::Current().Clock().Advance(7200);
  PanelDock::OpenPanel<MineHangUpPanel>();
}

SCREEN_SAMPLE(MineGamePanel) {
  HireDigger();
  play.Wait(1);
  DigGame::RevealHint();
  DigGame::Dig(TreasurePosition());
  // The remainder keeps the second cell within the sixteen, so it is a different cell from the
  // treasure wherever that lies.
  DigGame::Dig((TreasurePosition() + 5) % 16);
  PanelDock::OpenPanel<MineGamePanel>();
}

TEST(Forge, CastingNeedsRoomAndMaterialsAndOnlyAWaitingPieceIsRefunded) {
  const TestRun run;
  EXPECT_EQ(Casting::Cast(Piece(0)), ExcelTextType::LackMaterial);
  GiveMaterials(Piece(0), 2);
  // Two castings on top of these 28 pieces leave no room. The third attempt has no materials
  // either, yet it is refused for room, so that check comes first.
  for (int i = 0; i < 28; ++i) DataManager().AddProperty(Piece(1), 1);
  EXPECT_EQ(Casting::Cast(Piece(0)), std::nullopt);
  EXPECT_EQ(Casting::Cast(Piece(0)), std::nullopt);
  EXPECT_EQ(Casting::Cast(Piece(0)), ExcelTextType::LackBackpackCapacity);

  // Position 0 is already being cast and stays. The first call for position 1 removes the waiting
  // piece and the second finds nothing there, so one piece remains queued and exactly one recipe
  // comes back.
  for (const int position : {0, 1, 1}) Casting::Cancel(position, Piece(0));
  EXPECT_EQ(Casting::Queue().size(), 1u);
  for (const auto& stack : Casting::Recipe(Piece(0)))
    EXPECT_EQ(DataManager().GetPropertyNum(stack.PropertyID), stack.Num);
}

TEST(Forge, AHaulIsPaidOnceAndTimeNeverRunsBackwards) {
  TestRun run;
  SaveSystem().ResetHangUpMine();
  // The clock now stands before the moment mining was reset; the elapsed time must stop at 0 and
  // not go negative.
  run.Skip(-500);
  EXPECT_EQ(IdleMining::Current().seconds, 0);
  EXPECT_THAT(IdleMining::Collect(IdleMining::Current(), 1), testing::IsEmpty());

  // The first 500 seconds only make up for the step back, leaving 25 minutes of mining.
  run.Skip(500 + 25 * 60);
  const IdleMining::Haul haul = IdleMining::Current();
  IdleMining::Collect(haul, 2);
  // Handing in the same haul again pays nothing: 25 minutes at double pay come to 50, not 100.
  IdleMining::Collect(haul, 2);
  EXPECT_EQ(DataManager().GetPropertyNum(PropertyPropertyType::CaiKuangJingYan), 50);
  EXPECT_EQ(DataManager().GetPropertyNum(haul.stacks[0].PropertyID), 2 * haul.stacks[0].Num);
}

TEST(Forge, EachKindOfHintTellsOfTheTreasuresRowAndColumn) {
  const TestRun run;
  MineSave mine = SaveSystem().LoadMine();
  mine.MineGameGridType.resize(16);
  mine.MineGameGridType[7].IsTreasure = true;
  using enum MineGameTipType;
  // Cell 7 of a field four wide is row 2, column 4, counted from 1. The hints are therefore 2 + 4,
  // their difference, 2 * 4, the column for X and the row for Y.
  for (const auto& [kind, value] : {std::pair(Add, 6), {DiffAbs, 2}, {Mul, 8}, {X, 4}, {Y, 2}}) {
    mine.Tip = kind;
    SaveSystem().SaveMine(mine);
    DigGame::RevealHint();
    EXPECT_EQ(DigGame::CurrentHint().value, value);
  }
  EXPECT_FALSE(DigGame::Dig(0)) << "nobody has been hired to dig";
}

TEST(Forge, AClosedExchangeCannotBeTaken) {
  TestStage test;
  const auto& card = test.Add("Ept_ChangeMine").Bind<Ept_ChangeMine>();
  card.OpenOrCloseSell(false);
  EXPECT_FALSE(card.Btn_Change.Interactable());
}

TEST(Forge, OreIsCollectedPiecesAreCastAcrossARestartAndTheDigLeadsDown) {
  Playtest play;
  DataManager().AddReputation(100000);
  GoToForge(play, 1);
  GoToForge(play, 3600);
  RunScript(play, R"(
    tap Btn_CompoundPupple
    tap EquipmentCompoundPanel/Btn_Close
    tap Btn_cWarehouse
    tap Btn_AdGet
    until RewardDetailPanel
    tap RewardDetailPanel/Btn_Close
    expect Text_HangUpTime 0時0分
  )");

  GiveMaterials(Piece(0), 3);
  RunScript(play,
            "tap Btn_Cast\ntap Ept_CastGood:1\ntap CastPanel/Btn_Cast\ntap CastPanel/Btn_Cast\ntap "
            "CastPanel/Btn_Cast");
  // Of three pieces ordered, one is on the anvil and two wait.
  play.Expect("Ept_WaitCastGood:2");
  // The recipe tells what is owned of each material beside what one piece needs.
  const PropertyType material = Casting::Recipe(Piece(0)).at(0);
  play.Expect("CastPanel/Ept_Good/Text_PropertyNum",
              fmt::format("{}/{}", DataManager().GetPropertyNum(material.PropertyID), material.Num));
  // Leaving and entering again reloads the hall, and the two hours away are enough to finish all
  // three pieces.
  GoToForge(play, 7200);
  EXPECT_EQ(DataManager().GetEquipment().size(), 3u);

  HireDigger();
  RunScript(play, "wait 1\ntap Btn_MineGame\ntap Btn_Tip\nuntil MineGamePanel/Text_Tip\nwait 1");
  const int digs = DigGame::DigsLeft();
  const int treasure = TreasurePosition();
  // An empty neighbour is dug first, so both a miss and a find use up a dig. The screen's cells
  // are numbered from 1, hence the added one.
  for (const int cell : {(treasure + 1) % 16, treasure})
    play.Tap(fmt::format("Ept_MineGameGrid:{}", cell + 1));
  EXPECT_EQ(DigGame::DigsLeft(), digs - 2);
  RunScript(play, R"(
    until RewardDetailPanel/Btn_Close
    tap RewardDetailPanel/Btn_Close
    tap Btn_Portal
    tap Btn_NextLevel
    expect Text_NoTip
    absent Btn_Portal
  )");
}

}  // namespace
}  // namespace wuguan
