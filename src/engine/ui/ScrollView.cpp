/*
 * Forwards calls on the handle to the ScrollItem behind it. With no item, reads give 0 and writes
 * do nothing.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/NodeState.h"
#include "engine/ui/ScrollItem.h"

namespace wuguan {

float ScrollView::Offset() const { return Item() ? ItemOf<ScrollItem>(*this)->Offset() : 0; }

float ScrollView::Range() const {
  if (!Item()) return 0;
  // Laid out first, so that the range is measured on current sizes.
  LayOutBelow(*Item());
  return ItemOf<ScrollItem>(*this)->Range();
}

void ScrollView::SetOffset(float offset) const {
  if (auto* view = ItemOf<ScrollItem>(*this)) {
    // A glide left running would carry the view on from the new offset at the next frame.
    view->StopGliding();
    // Range lays the content out before the item clamps; the item itself sees to the lower end.
    view->SetOffset(std::min(offset, Range()));
  }
}

void ScrollView::OnScroll(std::function<void()> handler) const {
  if (auto* view = ItemOf<ScrollItem>(*this)) view->onScroll = std::move(handler);
}

void ScrollView::OnDrag(std::function<void(const Touch&)> begin,
                        std::function<void(const Touch&)> end) const {
  if (auto* view = ItemOf<ScrollItem>(*this)) {
    view->onBeginDrag = std::move(begin);
    view->onEndDrag = std::move(end);
  }
}

}  // namespace wuguan
