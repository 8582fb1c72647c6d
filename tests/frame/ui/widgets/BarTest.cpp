#include <gtest/gtest.h>

#include "engine/scene/NodeState.h"
#include "engine/ui/Slider.h"
#include "support/TestStage.h"

namespace wuguan {
namespace {

// A share that waits for the window is given before a look at the bar, and gives way to one given now.
TEST(Bar, AShareThatWaitsForTheWindowComesBeforeALookAndBeforeAShareGivenNow) {
  TestStage test;
  const Slider bar = test.Add("Bar");
  const auto shown = [&bar] { return Read(bar, "value").toFloat(); };
  bar.SetValue(0.1f);
  bar.ChangeBeforeShown([bar] { bar.SetValue(0.5f); });
  EXPECT_FLOAT_EQ(shown(), 0.1f);
  EXPECT_FLOAT_EQ(bar.Value(), 0.5f);

  bar.ChangeBeforeShown([bar] { bar.SetValue(0.3f); });
  bar.SetValue(0.9f);
  test.stage.Draw();
  EXPECT_FLOAT_EQ(shown(), 0.9f);
}

}  // namespace
}  // namespace wuguan
