/*
 * Puts a figure in the hall for each hired ranger and keeps it in step with that ranger's work and
 * rest. EnterHall spawns the present roster and listens for new hirings. A spawned figure then
 * follows its ranger's signals: Moved sends it to its place through TakePlace, and Ticked renews
 * the countdown. Both listeners end with the figure's node.
 */
#include "hall/rangers/RangerWalker.h"

#include <fmt/format.h>

#include <cmath>

#include "hall/facilities/Effect_Build.h"
#include "hall/rangers/RangerDetailPanel.h"
#include "hall/rangers/RangerSystem.h"
#include "hall/scene/MainPanel.h"
#include "hall/scene/cells/MartialClubPanel.h"
#include "hall/scene/cells/TigerHallPanel.h"
#include "hall/walkers/IMoveableArea.h"
#include "hall/walkers/PathfindingSystem.h"
#include "progress/reddots/Ept_RedPoint.h"
#include "tables/rangers/PropertyXiaKe.h"

namespace wuguan {
namespace {

constexpr Color kWorkColor{0.4784314f, 0.8274511f, 0.7529413f};
constexpr Color kRestColor{1, 0.4481132f, 0.5845346f};

// How far to either side of its post a ranger paces: less than half the room between two posts.
constexpr float kPace = 25;

Node TigerHallFloor() { return MainPanel::Current()->TigerHall.MoveableArea; }

// Work and rest have separate sets of posts, both indexed by PostIndex.
PathArea PostsOf(bool working) { return working ? PathArea::RangerAtWork : PathArea::RangerAtRest; }

}  // namespace

void RangerWalker::EnterHall() {
  RangerSystem& roster = RangerSystem::Instance();
  for (IRanger* ranger : roster.GetRangerList()) Spawn(*ranger, false);
  // Those already hired appear without the effect, later ones with it. The listener ends with the
  // hall, so a hall that is gone gets no more figures.
  roster.Hired.Listen(MainPanel::Current()->Life(), [](IRanger& ranger) { Spawn(ranger, true); });
}

void RangerWalker::Spawn(IRanger& ranger, bool effect) {
  const int id = ranger.GetPropertyXiaKe().GetID();
  const Node node = FactoryManager::GetTemplateSync("RangerWalker", {}, TigerHallFloor());
  node.SetName(fmt::format("Ranger{}", id));
  // Starts at the resting post; TakePlace below moves the figure on if the ranger is at work.
  node.SetWorldPosition(PathfindingSystem::Instance().GetPost(PathArea::RangerAtRest, id - 1));

  auto& walker = node.Bind<RangerWalker>(ranger);
  walker.SkeletonGraphic.SetFigure(fmt::format("SpineXiaKe_{}", id));
  Label(node.Find("Text_Name")).SetText(ranger.GetPropertyXiaKe().Name());
  walker.OnClick("Btn_Click", [&ranger] { PanelDock::OpenPanel<RangerDetailPanel>({&ranger}); });
  // Tied to the node's life, because the lambda refers to the walker bound to it.
  ranger.Moved.Listen(node.Life(), [&walker](bool seen) { walker.TakePlace(seen); });
  ranger.Ticked.Listen(node.Life(), [&walker] { walker.ShowCountDown(); });
  Ept_RedPoint::SetMultIDBelow(node, ranger.Data().ID);
  walker.TakePlace(effect);
}

bool RangerWalker::OnWorking() const { return ranger_.OnWorking(); }

// Ids count from 1 and posts from 0, so ranger 2 has post 1.
int RangerWalker::PostIndex() const { return ranger_.GetPropertyXiaKe().GetID() - 1; }

std::vector<Vec2> RangerWalker::OwnStops(PathArea area) const {
  // The walking areas are mapped to the posts inside them: the main hall to those for work, the
  // tiger hall to those for rest. Other areas offer no stops. A post at x = 100 gives stops at 75
  // and 125.
  const bool working = area == PathArea::MartialClub;
  if (!working && area != PathArea::TigerHall) return {};
  const Vec2 post = PathfindingSystem::Instance().GetPost(PostsOf(working), PostIndex());
  return {post - Vec2{kPace, 0}, post + Vec2{kPace, 0}};
}

bool RangerWalker::Away() const {
  return OnWorking() && ranger_.Schedule() == RangerSchedule::CountedOutOfSight;
}

void RangerWalker::Update() {
  PlayAnim(MoveAnim());
  Rotate();
}

void RangerWalker::TakePlace(bool effect) {
  const auto puff = [&] {
    // Reads the figure's place at the moment of the call, so the two calls below mark where it
    // left and where it arrived.
    if (effect && Self().Shown()) Effect_Build::Over(Self());
  };
  ClearDestination();
  puff();
  // A ranger whose work is out of sight never changes floors: the figure stays where it is and is
  // hidden while away.
  if (ranger_.Schedule() != RangerSchedule::CountedOutOfSight) {
    const PathfindingSystem& paths = PathfindingSystem::Instance();
    const Node floor = OnWorking() ? MainPanel::Current()->MartialClub.MoveableArea : TigerHallFloor();
    MoveInto(floor.Bind<IMoveableArea>(), paths.GetPost(PostsOf(OnWorking()), PostIndex()));
    puff();
  }
  // The stroll begins again from the new place; one who is away leaves a sign standing.
  Behaviour.SetEnabled(false);
  // Switching off and on restarts the behaviour; for one who is away it stays off.
  Behaviour.SetEnabled(!Away());
  SkeletonGraphic.SetActive(!Away());
  Ept_Away.SetActive(Away());

  Img_SliderColor.SetTint(OnWorking() ? kWorkColor : kRestColor);
  // The countdown and the unpaid sign exclude each other.
  Go_CountDown.SetActive(ranger_.Data().PaidSalary);
  Ept_Unpaid.SetActive(!ranger_.Data().PaidSalary);
  ShowCountDown();
}

void RangerWalker::ShowCountDown() const {
  const double time = ranger_.GetTime();
  const bool countsUses = OnWorking() && ranger_.Schedule() != RangerSchedule::Timed;
  // Rounded and held at zero: 12.6 shows as 13, and a time just past its end does not show as
  // negative.
  const long long left = std::max(std::llround(ranger_.GetCountDown(time)), 0LL);
  // Variant 0 is for uses left, at work on a schedule that is not timed; rest and timed work take
  // variant 1.
  Text_CountDown.Text(MakeTextArguments(left), countsUses ? 0 : 1);
  SL_CountDown.SetValue(static_cast<float>(ranger_.GetCountDownPro(time)));
}

}  // namespace wuguan
