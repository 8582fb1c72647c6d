#include <gmock/gmock.h>

#include "engine/figure/ClipPlayer.h"

namespace wuguan {
namespace {

TEST(Figure, ClipsReportTheirEventsAndHandOverToTheQueue) {
  const FigureData::Clip strike{.length = 1, .events = {{0.f, "wind"}, {0.6f, "hit"}}};
  const FigureData::Clip idle{.length = 0.5f};
  ClipPlayer player;
  std::string heard;
  // As a figure steps it: most steps are quiet ones.
  const auto advance = [&](float seconds) {
    if (player.AdvanceQuietly(seconds)) return;
    for (const auto& notice : player.Advance(seconds)) heard += notice.clip + ":" + notice.event + " ";
  };

  player.Play({"strike", &strike, false});
  player.Queue({"idle", &idle, true});
  for (const float seconds : {0.5f, 0.25f, 0.5f, 1.25f}) advance(seconds);
  EXPECT_EQ(heard, "strike:wind strike:hit strike: idle: idle: ");
  EXPECT_EQ(player.Time(), 0.25f);

  player.Play({"strike", &strike, false});
  advance(3);
  EXPECT_FALSE(player.Playing());

  // A looping clip with nothing behind it: an event at a step's end comes with the next step, one at the
  // start of the clip with every run of it, and a held pose hears nothing.
  heard.clear();
  player.Play({"strike", &strike, true});
  for (int step = 0; step < 10; ++step) advance(step == 4 ? 0 : 0.2f);
  EXPECT_EQ(heard, "strike:wind strike:hit strike: strike:wind strike:hit ");
  EXPECT_FLOAT_EQ(player.Time(), 0.8f);
}

TEST(Figure, TracksAddToScaleOrReplaceTheRestPose) {
  using Pose = FigureData::Pose;
  const FigureData figure{.pieces = {{.rest = {.x = 10, .scaleX = 2, .opacity = 0}}}};
  const FigureData::Clip clip{.length = 1,
                              .tracks = {{0, &Pose::x, true, {{0.f, 0.f}, {1.f, 8.f}}},
                                         {0, &Pose::scaleX, false, {{0.5f, 3.f}}},
                                         {0, &Pose::opacity, false, {{0.f, 1.f}}}}};
  const Pose pose = figure.PoseAt(&clip, 0.25f).at(0);
  EXPECT_EQ(std::tuple(pose.x, pose.scaleX, pose.opacity), std::tuple(12.f, 6.f, 1.f));
}

}  // namespace
}  // namespace wuguan
