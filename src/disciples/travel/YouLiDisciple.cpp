/*
 * Puts a disciple who is home on one of the library's stops and, at each update, keeps its name
 * clear of its neighbours' names. The stops come in world positions, while distances are measured
 * in the graph's positions, so each point passes through PathAgent.FromWorld before it is
 * compared. The walkers find each other as children of one parent, and one without a disciple yet
 * is passed over. ExInit comes first: the tap and the task check read the disciple that it sets.
 */
#include "disciples/travel/YouLiDisciple.h"

#include <algorithm>
#include <limits>

#include "disciples/roster/Disciple.h"
#include "disciples/travel/YouLiPanel.h"
#include "engine/system/Random.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/PanelDock.h"
#include "hall/drops/DropSystem.h"
#include "hall/walkers/IMoveableArea.h"
#include "hall/walkers/PathfindingSystem.h"

namespace wuguan {

void YouLiDisciple::ExInit(const Disciple& disciple) {
  disciple_ = &disciple;
  const std::vector<Vec2> free = FreeStops();
  MoveInto(*Self().Parent().Get<IMoveableArea>(),
           free.empty() ? RoomiestStop() : free[Random::Range(0, static_cast<int>(free.size()))]);
  DropSystem::MakeSmog(Self(), kSmokeSize);
  SkeletonGraphic.SetFigure(disciple.GetSpine());
  const Label name = Find("Text_Name");
  // Kept from the first call only. SpaceName moves the label afterwards, so a later ExInit would
  // take a lifted position for the name's own.
  if (!namePlace_) namePlace_ = name.Position();
  name.SetPosition(*namePlace_);
  name.SetText(disciple.GetData().Name);
  Find("Img_RedPoint").SetActive(HasYouLiTask());
  OnClick("Btn_Click", [this] {
    if (!HasYouLiTask()) return GameToolsSystem::Tip(ExcelTextType::LackTralvelTime);
    PanelDock::OpenPanel<YouLiPanel>({.DiscipleID = disciple_->ID()});
  });
}

bool YouLiDisciple::HasYouLiTask() const { return disciple_->YLState() != Disciple::YouLiState::WaitNoTime; }

std::vector<Vec2> YouLiDisciple::OwnStops(PathArea area) const {
  if (area != PathArea::ScriptureLibrary) return {};
  // With every stop taken it waits where it stands, which is too near to be a stroll's goal.
  std::vector<Vec2> free = FreeStops();
  if (free.empty()) free.push_back(Self().WorldPosition());
  return free;
}

std::vector<Vec2> YouLiDisciple::FreeStops() const {
  // Two travellers nearer than this stand in each other's way, and their names on each other's faces.
  constexpr float kRoom = 100;
  const std::vector<Vec2> taken = OthersPlaces();
  std::vector<Vec2> free;
  for (const Vec2 stop : PathfindingSystem::Instance().GetStops(PathArea::ScriptureLibrary)) {
    const Vec2 place = PathAgent.FromWorld(stop);
    // A traveller at (0, 0) rules out a stop at (60, 60), about 85 away, but not one at (80, 60),
    // which is exactly 100 away.
    if (std::ranges::none_of(taken, [&](Vec2 other) { return Distance(place, other) < kRoom; })) {
      free.push_back(stop);
    }
  }
  return free;
}

std::vector<Vec2> YouLiDisciple::OthersPlaces() const {
  std::vector<Vec2> taken;
  for (const Node& other : Self().Parent().Children()) {
    const auto* walker = other.Get<YouLiDisciple>();
    if (!walker || walker == this || !walker->disciple_ || !other.Active()) continue;
    taken.push_back(PathAgent.FromWorld(other.WorldPosition()));
    // A walker on its way counts twice, where it is and where it will stop, so that no one picks
    // the goal it is heading for.
    if (const auto going = walker->PathAgent.Destination()) taken.push_back(*going);
  }
  return taken;
}

Vec2 YouLiDisciple::RoomiestStop() const {
  const std::vector<Vec2> others = OthersPlaces();
  Vec2 best = PathfindingSystem::Instance().GetScriptureLibraryMovePoint();
  // Below any distance, so the first stop is taken even when someone stands right on it. With
  // nearest distances of 40, 70 and 70 the second stop wins, as a tie changes nothing.
  float room = -1;
  for (const Vec2 stop : PathfindingSystem::Instance().GetStops(PathArea::ScriptureLibrary)) {
    const Vec2 place = PathAgent.FromWorld(stop);
    float nearest = std::numeric_limits<float>::max();
    for (const Vec2 other : others) nearest = std::min(nearest, Distance(place, other));
    if (nearest > room) room = nearest, best = stop;
  }
  return best;
}

void YouLiDisciple::Update() {
  PlayAnim(MoveAnim());
  Rotate();
  SpaceName();
}

void YouLiDisciple::SpaceName() const {
  // The room kept between two names, one above the other.
  constexpr float kGap = 2;
  const Label name = Find("Text_Name");
  if (!disciple_ || !namePlace_) return;
  Vec2 place = *namePlace_;
  // Each update starts again from the name's own place, so lifts don't add up and the name comes
  // down once the neighbour has gone.
  name.SetPosition(place);
  for (const Node& other : Self().Parent().Children()) {
    const auto* walker = other.Get<YouLiDisciple>();
    if (!walker || walker == this || !walker->disciple_ || !other.Shown()) continue;
    // Of two names that overlap, only the one with the later id moves; otherwise both would rise
    // together.
    if (walker->disciple_->ID() >= disciple_->ID()) continue;
    const auto mine = name.SeenInk();
    const auto theirs = Label(other.Find("Text_Name")).SeenInk();
    if (!mine || !theirs || !Overlap(mine->seen, theirs->seen)) continue;
    // With this name's lower edge at 130 and the other's upper edge at 118, it rises by 130 - 118
    // + 2 = 14. The next neighbour is measured against the new place.
    place.y -= mine->seen.max.y - theirs->seen.min.y + kGap;
    name.SetPosition(place);
  }
}

}  // namespace wuguan
