/*
 * Moves the view between the cells of the hall by sliding the whole hall under a fixed view.
 * Drags, arrow buttons and calls from elsewhere all change current_ and then go through Move,
 * which turns away from a barred cell and starts the slide. When the slide ends, Arrive closes the
 * canvases of the other cells and updates the arrows. During a drag the hall follows the finger
 * directly, and current_ changes only when the finger lifts.
 */
#include "hall/scene/GestureSystem.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/scene/Stage.h"
#include "engine/system/Runtime.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/MainScreen.h"
#include "frame/ui/PanelKit.h"
#include "hall/scene/IPanel.h"
#include "hall/scene/MainPanel.h"

namespace wuguan {
namespace {

using Direction = GestureSystem::Direction;

constexpr float kSnapSeconds = 0.1f;
// A pull of at least this much changes the cell, however slow the finger was.
constexpr float kCommitDistance = 375;
// A finger that has moved less than this is still tapping, and its direction is noise.
constexpr float kTapSlop = 14;

// In the order of HallArea.
constexpr std::array kAreaCells{kMainHallCell,  kLibraryCell, kTigerHallCell, kTempleCell,
                                kCourtyardCell, kEscortCell,  kForgeCell,     kTownCell};

// Y grows upwards and X to the right. None stays in place.
PanelPos Step(PanelPos from, Direction direction) {
  switch (direction) {
    case Direction::Up: return {from.X, from.Y + 1};
    case Direction::Down: return {from.X, from.Y - 1};
    case Direction::Left: return {from.X - 1, from.Y};
    case Direction::Right: return {from.X + 1, from.Y};
    default: return from;
  }
}

// How far the finger has pulled that neighbour into view.
float Pull(Direction direction, Vec2 delta) {
  const PanelPos step = Step({}, direction);
  // The view goes against the finger: a delta of x = -200 pulls the right neighbour in by 200 and
  // gives -200 for the left one.
  return -(delta.x * step.X + delta.y * step.Y);
}

bool Sideways(Vec2 delta) { return std::abs(delta.x) >= std::abs(delta.y); }

}  // namespace

GestureSystem& GestureSystem::Instance() { return Runtime::State<GestureSystem>(); }

void GestureSystem::Init(const MainPanel& hall) {
  hall_ = hall.Self();
  for (IPanel* cell : hall.Cells()) {
    // Cells are found by position alone, so a second one at the same place could never be reached.
    if (!cells_.emplace(cell->Pos, cell).second)
      throw std::logic_error("two cells at " + cell->Pos.ToString());
  }
  Stage::Current().OnTouch(scope_.Life(), [this](const Touch& touch) { OnTouch(touch); });
  // Settles on the starting cell at once and sets the arrows to match.
  Move(0);
}

void GestureSystem::PanelMove(int area, float seconds) {
  // Numbers outside the known areas are ignored. The subtraction turns an area's number into an
  // index from 0.
  if (area >= kAreaMainHall && area <= kAreaTown) MoveTo(kAreaCells[area - kAreaMainHall], seconds);
}

void GestureSystem::PanelMove(const IPanel& cell, float seconds) { MoveTo(cell.Pos, seconds); }

void GestureSystem::ChangePanel(Direction direction) {
  if (!Neighbour(direction)) return;
  // The earlier move ends first, so that its closing callback, which enables the arrows, runs
  // before they are disabled for this one.
  move_.Complete();
  MainScreen::ChangePanelButtonInteractable(false);
  current_ = Step(current_, direction);
  Move(kSnapSeconds, [] { MainScreen::ChangePanelButtonInteractable(true); });
}

std::function<void()> GestureSystem::GetGestureAction(int index) {
  // None must stay the last direction, as it marks the end of the valid numbers. Others get an
  // empty function, which must not be called.
  if (index < 0 || index >= static_cast<int>(Direction::None)) return {};
  return [this, index] { ChangePanel(static_cast<Direction>(index)); };
}

int GestureSystem::CurrentPanel() const {
  for (const int area : {kAreaLibrary, kAreaTigerHall, kAreaTemple, kAreaForge, kAreaTown}) {
    if (kAreaCells[area - kAreaMainHall] == current_) return area;
  }
  // Cells not in the list above, such as the courtyard, are reported as the main hall.
  return kAreaMainHall;
}

void GestureSystem::SetShowPanel(IPanel* cell) {
  if (cell == showPanel_) return;
  // The cell the view rests on keeps its canvas, even when it is no longer the one asked for.
  if (showPanel_ && showPanel_ != NowPanel()) showPanel_->CloseCanvas();
  showPanel_ = cell;
  if (cell) cell->OpenCanvas();
}

void GestureSystem::OnTouch(const Touch& touch) {
  if (touch.phase == Touch::Phase::Down) {
    touchOnInterface_ = touch.overInterface;
    direction_ = Direction::None;
  }
  // Where the finger went down decides for the whole touch: one begun on the interface does not
  // move the hall, even if it slides off.
  if (touchOnInterface_) return;
  switch (touch.phase) {
    // Ends a running slide, so a drag starts from a settled cell.
    case Touch::Phase::Down: return move_.Complete();
    case Touch::Phase::Move: return FingerMoved(touch.SwipeDelta());
    case Touch::Phase::Up: return FingerUp(touch.SwipeDelta(), touch.age);
  }
}

Direction GestureSystem::ChooseDirection(Vec2 delta) const {
  const bool horizontal = Neighbour(Direction::Left) || Neighbour(Direction::Right);
  const bool vertical = Neighbour(Direction::Up) || Neighbour(Direction::Down);
  // With neighbours on one axis only, the drag counts along that axis whatever its slant. With
  // both, the longer part decides: (30, -10) is sideways and goes left, because the finger drags
  // the left cell in.
  const Direction direction = horizontal && (!vertical || Sideways(delta))
                                  ? (delta.x > 0 ? Direction::Left : Direction::Right)
                                  : (delta.y < 0 ? Direction::Up : Direction::Down);
  return Neighbour(direction) ? direction : Direction::None;
}

Vec2 GestureSystem::Peek(Direction direction) const {
  const IPanel* cell = Neighbour(direction);
  // At an edge or a barred cell the limit is the present cell itself, so the drag cannot go beyond
  // it.
  if (!cell || Barred(cell->Pos)) cell = NowPanel();
  // A cell that may come into view has to be open before the drag shows it.
  cell->OpenCanvas();
  return cell->Self().Position();
}

void GestureSystem::FingerMoved(Vec2 delta) {
  // The direction is chosen once per drag and then kept, so a wavering finger does not switch
  // axis.
  if (direction_ == Direction::None && delta.Length() > kTapSlop) direction_ = ChooseDirection(delta);
  if (direction_ == Direction::None) return;

  Vec2 camera = NowPanel()->Self().Position();
  if (direction_ == Direction::Up || direction_ == Direction::Down) {
    camera.y = std::clamp(camera.y - delta.y, Peek(Direction::Down).y, Peek(Direction::Up).y);
  } else {
    // From a cell at 0 with a right neighbour at 750 and none on the left, a delta of -200 puts
    // the view at 200, and a delta of +200 is held at 0.
    camera.x = std::clamp(camera.x - delta.x, Peek(Direction::Left).x, Peek(Direction::Right).x);
  }
  hall_.SetPosition(camera * -1);
}

void GestureSystem::FingerUp(Vec2 delta, float seconds) {
  const Direction direction = std::exchange(direction_, Direction::None);
  if (direction == Direction::None) return;

  // SlideTime acts as a speed: the distance must exceed it times the seconds the touch lasted.
  const auto flicked = [seconds](float distance) { return distance > SlideTime * seconds; };
  if (const float pull = Pull(direction, delta); pull >= kCommitDistance || flicked(pull)) {
    current_ = Step(current_, direction);
  } else if (flicked(std::max(std::abs(delta.x), std::abs(delta.y)))) {
    // The flick ended on another course than it began on.
    const Direction course = Sideways(delta) ? (delta.x > 0 ? Direction::Left : Direction::Right)
                                             : (delta.y > 0 ? Direction::Up : Direction::Down);
    if (Neighbour(course)) current_ = Step(current_, course);
  }
  // Runs even when no cell was changed, to slide the hall back from where the drag left it.
  Move(kSnapSeconds);
}

void GestureSystem::MoveTo(PanelPos target, float seconds) {
  if (target == current_ || !CellAt(target)) return;
  move_.Complete();
  // Drops the direction of a drag under way, so it is not applied to the new cell.
  direction_ = Direction::None;
  current_ = target;
  Move(seconds);
}

void GestureSystem::Move(float seconds, std::function<void()> after) {
  if (Barred(current_)) {
    GameToolsSystem::Tip(ExcelTextType::LackReputationWithLevel, false,
                         MakeTextArguments(PanelKit::LevelOf(GameFunction::ForgeMountain)));
    // Replaced before the slide starts, so the view goes to the town and never shows the barred
    // cell.
    current_ = kTownCell;
  }
  // Opened ahead of the slide, since the cell comes into view while it runs.
  NowPanel()->OpenCanvas();
  move_ = hall_.MoveTo(NowPanel()->Self().Position() * -1, seconds).SetEase(Ease::InQuad);
  move_.OnKill([this, after = std::move(after)] {
    if (after) after();
    Arrive();
  });
  // A move without duration arrives before this returns.
  if (seconds <= 0) move_.Complete();
}

void GestureSystem::Arrive() const {
  for (const auto& [position, cell] : cells_) {
    // This also closes neighbours that a drag opened but did not enter.
    if (position != current_) cell->CloseCanvas();
  }
  ButtonShowOrHide();
  MainScreen::PanelMoved(CurrentPanel());
}

// The way up from the hall is its gate, and the ways out of the town are its roads: they need no arrows.
void GestureSystem::ButtonShowOrHide() const {
  const auto show = [&](Direction direction, bool wanted) {
    // An arrow needs both the wish and a cell in that direction.
    MainScreen::ChangePanelButtonShowOrHide(static_cast<int>(direction), wanted && Neighbour(direction));
  };
  show(Direction::Up, current_.Y == kTigerHallCell.Y);
  show(Direction::Down, current_.Y == kMainHallCell.Y || current_.Y == kForgeCell.Y);
  show(Direction::Left, true);
  show(Direction::Right, true);
}

IPanel* GestureSystem::CellAt(PanelPos position) const {
  const auto cell = cells_.find(position);
  return cell == cells_.end() ? nullptr : cell->second;
}

IPanel* GestureSystem::Neighbour(Direction direction) const {
  // Counted from current_, so during a slide this is already the neighbour of the target cell.
  return direction == Direction::None ? nullptr : CellAt(Step(current_, direction));
}

}  // namespace wuguan
