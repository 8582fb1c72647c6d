/*
 * Checks that a counting number reaches its label only when the label is drawn or read, not on
 * every step.
 */
#include "frame/ui/widgets/CountingText.h"

#include <gtest/gtest.h>

#include "engine/scene/NodeState.h"
#include "support/TestStage.h"

namespace wuguan {
namespace {

TEST(CountingText, TheLabelTakesTheNumberThatShowsWhenTheWindowDrawsOrSomethingReadsIt) {
  TestStage test;
  const Label label = test.Add("Label");
  const auto laidOut = [&label] { return Read(label, "text").toString().toStdString(); };
  CountingText& number = label.Bind<CountingText>();
  number.Show(0);
  EXPECT_EQ(label.GetText(), "0");

  number.CountTo(1000);
  // Halfway through a count of about one second the number is near 500. GetText then brings the
  // label up to date, so what is laid out matches it.
  test.Run(0.5);
  // Fifty steps have counted without the label being laid out once.
  EXPECT_EQ(laidOut(), "0");
  const std::string counted = label.GetText();
  EXPECT_NEAR(std::stoi(counted), 500, 50);
  EXPECT_EQ(laidOut(), counted);

  test.Run(0.1);
  test.stage.Draw();
  EXPECT_NEAR(std::stoi(laidOut()), 600, 50);
  test.Run(1);
  test.stage.Present();
  EXPECT_EQ(laidOut(), "1000");
}

}  // namespace
}  // namespace wuguan
