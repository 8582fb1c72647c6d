/*
 * Moves the camera between the hall's cells by swipes, arrows, doors and direct calls, on several
 * screen shapes, and checks after each move where it has come to rest. The steps of a table form
 * one route: a row starts in the area where the one before it ended, so rows cannot be reordered
 * freely. A last test covers the lending of carts and the timing of a copy.
 */
#include <gtest/gtest.h>

#include "engine/scene/Stage.h"
#include "hall/scene/GestureSystem.h"
#include "hall/scene/MainPanel.h"
#include "hall/scene/cells/CopyBookTable.h"
#include "hall/scene/cells/EscortPanel.h"
#include "playtest/Playtest.h"

namespace wuguan {
namespace {

class CameraTest : public testing::TestWithParam<Vec2> {
 protected:
  CameraTest() : play({.size = GetParam()}) { play.Enter(); }

  // From the middle of the screen, in design units with y up.
  void Swipe(Vec2 by, double seconds) {
    const Stage& stage = Stage::Current();
    play.Drag(stage.ToPixels(by / -2), stage.ToPixels(by / 2), seconds);
    play.Wait(0.2);
  }
  // The area's cell fills the screen exactly, and no other cell is drawn.
  static testing::AssertionResult RestsOn(int area) {
    const GestureSystem& camera = GestureSystem::Instance();
    if (camera.CurrentPanel() != area)
      return testing::AssertionFailure() << "in area " << camera.CurrentPanel();
    const Rect shown = camera.NowPanel()->BackGround.WorldRect();
    const Rect screen = Stage::Current().Root().WorldRect();
    // Allows one unit of difference per corner for rounding.
    if (Distance(shown.min, screen.min) > 1 || Distance(shown.max, screen.max) > 1) {
      return testing::AssertionFailure() << "the cell does not fill the screen";
    }
    for (const IPanel* cell : MainPanel::Current()->Cells()) {
      if (cell->Self().Shown() != (cell == camera.NowPanel())) {
        return testing::AssertionFailure() << cell->Self().Name() << " is wrongly drawn or hidden";
      }
    }
    return testing::AssertionSuccess();
  }

  Playtest play;
};

TEST_P(CameraTest, DragsAndFlicksReachEveryOpenCell) {
  constexpr double kSlow = 2, kFlick = 0.1;
  // A slow drag of 360 springs back and one of 390 moves on, while a flick needs no more than 60
  // or 80. The flick by {60, 120} leaves the library sideways although it is mostly vertical,
  // since the one way out there is to the left. Swipes towards a side without an open cell stay
  // put, as in the second row of the library and the last one in the town.
  const struct {
    Vec2 by;
    double seconds;
    int area;
  } swipes[] = {
      {{-360, 0}, kSlow, kAreaMainHall}, {{-390, 0}, kSlow, kAreaLibrary},
      {{-80, 0}, kFlick, kAreaLibrary},  {{60, 120}, kFlick, kAreaMainHall},
      {{80, 0}, kFlick, kAreaTemple},    {{-80, 0}, kFlick, kAreaMainHall},
      {{0, 390}, kSlow, kAreaTigerHall}, {{0, -80}, kFlick, kAreaMainHall},
      {{0, -80}, kFlick, kAreaTown},     {{0, -390}, kSlow, kAreaTown},
  };
  for (const auto& [by, seconds, area] : swipes) {
    Swipe(by, seconds);
    ASSERT_TRUE(RestsOn(area)) << "after a swipe by " << by.x << ", " << by.y;
  }

  // Opens the forge, so a flick that could lead nowhere from the town before now has a cell to
  // reach.
  GestureSystem::Instance().CouldGoCast = true;
  Swipe({0, -80}, kFlick);
  EXPECT_TRUE(RestsOn(kAreaForge));
}

TEST_P(CameraTest, ArrowsLeadToTheNeighboursAndShowOnlyWhereThereIsAWay) {
  const struct {
    const char* arrow;
    int area;
    // The names of the arrows on show, joined in the order Up, Down, Left, Right in which the loop
    // below collects them. The town has none and is left through another button.
    std::string arrowsThere;
  } steps[] = {
      {"Btn_Left", kAreaTemple, "Right"},  {"Btn_Right", kAreaMainHall, "DownLeftRight"},
      {"Btn_Right", kAreaLibrary, "Left"}, {"Btn_Left", kAreaMainHall, "DownLeftRight"},
      {"Btn_Down", kAreaTigerHall, "Up"},  {"Btn_Up", kAreaMainHall, "DownLeftRight"},
      {"Btn_InsideDoor", kAreaTown, ""},   {"Btn_BuildingMenu", kAreaMainHall, "DownLeftRight"},
  };
  for (const auto& [arrow, area, arrowsThere] : steps) {
    play.Tap(arrow);
    play.Wait(0.2);
    ASSERT_TRUE(RestsOn(area)) << "after " << arrow;
    std::string shown;
    for (const std::string way : {"Up", "Down", "Left", "Right"}) {
      if (play.Find("UIMainPanel/Btn_" + way)) shown += way;
    }
    EXPECT_EQ(shown, arrowsThere) << "after " << arrow;
  }
}

TEST_P(CameraTest, TheGateAndTheRoadsLeadOnButTheLockedForgeTurnsBack) {
  play.Tap("Btn_InsideDoor");
  EXPECT_TRUE(RestsOn(kAreaTown));
  play.Tap("Btn_MartialClubName");
  EXPECT_TRUE(RestsOn(kAreaMainHall));

  // The move is asked for from the main hall, yet it ends in the town, the cell before the forge,
  // with a tip to say why.
  GestureSystem::Instance().PanelMove(kAreaForge, 0);
  EXPECT_TRUE(RestsOn(kAreaTown));
  play.Until("Ept_Tip");
}

// Three proportions, from a narrow 540 by 1200 to a wide 768 by 1024, because the cell has to fill
// the screen on each.
INSTANTIATE_TEST_SUITE_P(Screens, CameraTest,
                         testing::Values(Vec2{750, 1334}, Vec2{540, 1200}, Vec2{768, 1024}));

TEST(HallSceneTest, CartsAreLentOneAtATimeAndACopyEndsAfterItsTime) {
  Playtest play;
  play.Enter();
  EscortPanel& office = MainPanel::Current()->Escort;
  Ept_DartCar* cart = office.GetDartCar();
  EXPECT_NE(office.GetDartCar(), cart);
  // Both carts are out, so a third request gets null until one has been returned.
  EXPECT_EQ(office.GetDartCar(), nullptr);
  cart->Return();
  EXPECT_EQ(office.GetDartCar(), cart);
  cart->Go();

  int copies = 0;
  auto* table = MainPanel::Current()->Self().Find("CopyBookTable1").Get<CopyBookTable>();
  // At speed 2 a copy of length 6 takes 3 seconds: nothing has been reported at 2.9, and exactly
  // one copy at 3.1.
  table->BuildingCopySpeed = 2;
  table->StartCopyBook([&] { ++copies; }, Sprite::Find("CopyBook_Book"), 6);
  play.Wait(2.9);
  EXPECT_EQ(copies, 0);
  play.Wait(0.2);
  EXPECT_EQ(copies, 1);
  EXPECT_FALSE(cart->Self().Drawn());
}

}  // namespace

}  // namespace wuguan
