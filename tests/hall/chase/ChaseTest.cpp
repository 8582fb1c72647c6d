/*
 * Plays the chase from its button: tokens are spent, guests join the queue outside, and the shop
 * opens when the tokens run out. OpenChase has to come first in each test, since it sets an exact
 * number of tokens and stops other guests from arriving, so that later counts change through the
 * chase alone.
 */
#include <gmock/gmock.h>

#include "hall/drops/DropSystem.h"
#include "hall/guests/Trans_OutDoorArea.h"
#include "support/BusyHall.h"

namespace wuguan {
namespace {

constexpr auto kToken = PropertyPropertyType::XingXiaLing;

int Tokens() { return DataManager().GetPropertyNum(kToken); }

std::string ButtonFace(const Playtest& play) {
  const Sprite* face = Image(play.Require("ChaseEvent/Img_Face")).GetSprite();
  return face ? face->name : "";
}

void OpenChase(Playtest& play, int tokens) {
  EnterFurnishedHall(play, 0);
  play.Wait(1);
  PeopleSystem::Instance().AddPeople = false;
  // Whatever the furnished hall came with is taken away first, so that the count is exactly the
  // one asked for.
  DataManager().DeductProperty(kToken, Tokens());
  DataManager().AddProperty(kToken, tokens);
  play.Tap("Btn_Chivalric");
}

TEST(Chase, HoldingSpendsEveryTokenBringsGuestsAndEndsInTheShop) {
  Playtest play;
  OpenChase(play, 20);
  const int queued = Trans_OutDoorArea::Instance().Length();
  const int copper = DataManager().GetPropertyNum(PropertyPropertyType::TongQian);
  EXPECT_EQ(ButtonFace(play), "ui_button_red");
  play.Hold("ChaseEvent", 1.2);
  play.Until("LimitBuyPanel");

  EXPECT_EQ(Tokens(), 0);
  // Without tokens the button looks unable to act.
  EXPECT_EQ(ButtonFace(play), "ui_button_grey");
  EXPECT_THAT(Trans_OutDoorArea::Instance().Length() - queued,
              testing::AllOf(testing::Ge(10), testing::Le(20)));
  EXPECT_GT(DataManager().GetPropertyNum(PropertyPropertyType::TongQian), copper);
  DataManager().AddProperty(kToken, 3);
  play.Tap("LimitBuyPanel/Btn_Close");
  play.Wait(5);
  play.Expect("Text_RemindedPower", "3");
  EXPECT_EQ(ButtonFace(play), "ui_button_red");
}

TEST(Chase, ClosingWaitsForTheChaseAndStopsTheNext) {
  Playtest play;
  OpenChase(play, 5);
  play.Hold("ChaseEvent", 1.2);
  play.Tap("ChivalricPanel/Btn_Close");
  play.Wait(5);
  // One token of five is spent: the first tap on close lets the running chase finish and stops the
  // next, but the panel stays until the second tap.
  EXPECT_EQ(Tokens(), 4);
  play.Tap("ChivalricPanel/Btn_Close");
  play.Absent("ChivalricPanel");
}

TEST(Chase, ADirtyOrCrowdedHallRefusesOnceAndCostsNothing) {
  Playtest play;
  OpenChase(play, 5);
  const auto expectOneRefusal = [&] {
    // Lets the tip of an earlier refusal go, so that a second tip could only come from this hold.
    play.Wait(3);
    play.Hold("ChaseEvent", 1.8);
    play.Expect("Ept_Tip");
    play.Absent("Ept_Tip:2");
    EXPECT_EQ(Tokens(), 5);
  };
  for (int i = 0; i < 10; ++i)
    DropSystem::Instance().MakeBtnGarbage(*PeopleSystem::Instance().GetGuest().at(0));
  expectOneRefusal();
  // The garbage goes before the queue is filled up to 60, so that each refusal has a single cause.
  DropSystem::Instance().RecycleAllBtnGarbage(10);
  Trans_OutDoorArea::Instance().AddPeople(60 - Trans_OutDoorArea::Instance().Length());
  expectOneRefusal();
}

}  // namespace
}  // namespace wuguan
