/*
 * Snaps a scroll view to whole pages. Init measures the grid and picks a page; arrows and drags
 * then go through Turn, and Move turns the page number into scroll progress and glides there. A
 * drag stops the glide, and its end either turns one page or returns to the current one.
 */
#include "frame/ui/widgets/MoveableScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Grid.h"

namespace wuguan {
namespace {

// The share of a page's width that a drag must exceed to turn it.
constexpr float kTurningShare = 0.15f;
constexpr float kSnapSeconds = 0.5f;

}  // namespace

MoveableScrollRect::MoveableScrollRect(Node node, Node left, Node right)
    : Component(std::move(node)), Image_Left(std::move(left)), Image_Right(std::move(right)) {
  // The lambdas call the virtual handlers, so a subclass can override what a drag does.
  view_.OnDrag([this](const Touch& touch) { OnBeginDrag(touch); },
               [this](const Touch& touch) { OnEndDrag(touch); });
}

void MoveableScrollRect::Init(int index) {
  MeasurePages();
  // The inner max keeps the clamp's bounds in order when there are no pages; the index is then 1.
  currentIndex_ = std::clamp(index, 1, std::max(totalItemNum_, 1));
  Move(0);
}

// Page 3 of 5 becomes page 2 of 4, and page 1 stays 1 through the clamp. The qualified call runs
// this class's Init even if a subclass overrides it.
void MoveableScrollRect::ReInit() { MoveableScrollRect::Init(currentIndex_ - 1); }

void MoveableScrollRect::Turn(int step) {
  const int index = currentIndex_ + step;
  if (index < 1 || index > totalItemNum_) return;
  currentIndex_ = index;
  Move(kSnapSeconds);
}

void MoveableScrollRect::Move(float seconds) {
  Image_Left.SetActive(currentIndex_ > 1);
  Image_Right.SetActive(currentIndex_ < totalItemNum_);
  const float from = view_.Progress();
  // Page 3 of 5 lies at 2 / 4 = 0.5. A single page would divide by zero, hence the 0.
  const float to =
      totalItemNum_ > 1 ? static_cast<float>(currentIndex_ - 1) / static_cast<float>(totalItemNum_ - 1) : 0;
  glide_.Kill();
  glide_ = Tween::To(Life(), seconds, [this, from, to](float share) {
             view_.SetProgress(std::lerp(from, to, share));
           }).SetEase(Ease::OutQuint);
  // Runs as the glide starts, not when it ends.
  DoAfterMove();
}

void MoveableScrollRect::OnBeginDrag(const Touch& touch) {
  glide_.Kill();
  beginX_ = touch.start.x;
}

void MoveableScrollRect::OnEndDrag(const Touch& touch) {
  const float leftwards = beginX_ - touch.position.x;
  // With a cell of 600 and a spacing of 20, a drag must pass 93 to turn the page; shorter ones
  // glide back.
  if (std::abs(leftwards) <= oneItemLength_ * kTurningShare) return Move(kSnapSeconds);
  Turn(leftwards > 0 ? 1 : -1);
}

void MoveableScrollRect::MeasurePages() {
  const Grid pages = view_.Content();
  const Grid::Layout layout = pages.GetLayout();
  oneItemLength_ = layout.cell.x + layout.spacing.x;
  totalItemNum_ = pages.ChildCount();
  pages.FitLines(totalItemNum_);
}

}  // namespace wuguan
