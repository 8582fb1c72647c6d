#include "frame/kit/MoveScrollRect.h"

#include "engine/system/Log.h"

namespace wuguan {

void MoveScrollRect::Build() {
  view_.OnScroll({});
  FactoryManager::RecycleAllChild(content_);
  rows_.clear();
  content_.SetArranges(false);
  content_.SetPivot(Pivot::Top);

  layout_ = content_.GetLayout();
  totalColumn_ = std::max(layout_.columns, layout_.rows);
  if (totalColumn_ == 0) return Log::Error("没有设置Constraint");
  totalRow_ = (count_ + totalColumn_ - 1) / totalColumn_;
  const int fitting = static_cast<int>(view_.Size().y / (layout_.cell.y + layout_.spacing.y));
  makeRow_ = std::min(totalRow_, fitting + 2);
  content_.FitLines(totalRow_);

  ShowRowsInView();
  view_.OnScroll([this] { ShowRowsInView(); });
}

void MoveScrollRect::Refresh() {
  // A panel that closes may have returned the items to their pool.
  if (content_.ChildCount() != makeRow_ * totalColumn_) return Build();
  for (const auto& [row, items] : rows_) Fill(row, items);
}

void MoveScrollRect::ShowRowsInView() {
  const int atTop = static_cast<int>((view_.Offset() - layout_.top) / (layout_.cell.y + layout_.spacing.y));
  const int first = std::clamp(atTop, 0, totalRow_ - makeRow_);
  const int last = first + makeRow_ - 1;
  for (int row = first; row <= last; ++row) {
    if (rows_.contains(row)) continue;
    const auto spare = std::ranges::find_if(
        rows_, [&](const auto& made) { return made.first < first || made.first > last; });
    std::vector<Node> items;
    if (spare != rows_.end()) items = std::move(rows_.extract(spare).mapped());
    while (std::ssize(items) < totalColumn_) items.push_back(take_(content_));
    for (const Node& item : items) item.EndLife();
    Fill(row, rows_[row] = std::move(items));
  }
}

void MoveScrollRect::Fill(int row, const std::vector<Node>& items) const {
  const Vec2 step = layout_.cell + layout_.spacing;
  for (int column = 0; column < totalColumn_; ++column) {
    const Node& item = items[column];
    const int slot = row * totalColumn_ + column;
    item.SetPivot(Pivot::Bottom);
    item.SetPosition({layout_.left + (column - (totalColumn_ - 1) / 2.f) * step.x,
                      -(layout_.top + row * step.y + layout_.cell.y)});
    item.SetActive(slot < count_);
    if (slot < count_) fill_(item, slot);
  }
}

}  // namespace wuguan
