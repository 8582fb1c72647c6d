/*
 * Swipes through a row of pages and checks that the page number, the scroll position and the two
 * arrows agree after each drag.
 */
#include "frame/ui/widgets/MoveableScrollRect.h"

#include <gtest/gtest.h>

#include "support/TestStage.h"

namespace wuguan {
namespace {

struct Pager : testing::Test {
  void Fill(int pages) {
    for (int i = 0; i < pages; ++i) test.Add("TestEntry", view.Content());
    // Pages count from one, and they must be in place before the pager starts.
    pager.Init(1);
    test.Run(0.1);
  }
  void Drag(float by) {
    test.Swipe({-by / 2, 0}, {by / 2, 0}, 5);
    test.Run(1);
  }
  void ExpectPage(int page, int of) const {
    EXPECT_EQ(pager.CurrentIndex(), page);
    // Progress runs from 0 to 1, so page 3 of 4 stands at 2/3, and 2/3 * 3 = 2.
    EXPECT_NEAR(view.Progress() * (of - 1), page - 1, 0.01);
    EXPECT_EQ(left.Active(), page > 1);
    EXPECT_EQ(right.Active(), page < of);
  }

  TestStage test;
  const Node root = test.Add("TestPager");
  const Node left = root.Find("Image_Left");
  const Node right = root.Find("Image_Right");
  const ScrollView view = root.Find("Pages");
  MoveableScrollRect& pager = view.Bind<MoveableScrollRect>(left, right);
};

TEST_F(Pager, ALongDragTurnsOnePageAShortOneSnapsBackAndTheEndsHold) {
  Fill(4);
  const struct {
    float by;
    // A drag of 80 snaps back while 100 turns the page, and even 500 turns only one.
    int page;
  } drags[] = {{200, 1}, {-80, 1}, {-100, 2}, {-500, 3}, {-200, 4}, {-200, 4}, {80, 4}, {100, 3}};
  for (const auto& [by, page] : drags) {
    SCOPED_TRACE(by);
    Drag(by);
    ExpectPage(page, 4);
  }

  // Removes the page on show, the third of four; the pager must settle on the second of three.
  view.Content().Child(2).Destroy();
  pager.ReInit();
  test.Run(0.1);
  ExpectPage(2, 3);
}

TEST_F(Pager, ASinglePageHasNoArrowsAndStays) {
  Fill(1);
  Drag(-300);
  ExpectPage(1, 1);
}

}  // namespace
}  // namespace wuguan
