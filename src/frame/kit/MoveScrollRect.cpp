/*
 * Shows a long grid through a small set of pooled items. Init and RefreshData store the kinds,
 * then Build measures the grid and makes the rows in view, or Refresh fills the existing ones
 * again. While scrolling, ShowRowsInView moves rows that left the window to the rows that entered
 * it, and Fill places and fills their items. All of them share rows_, keyed by row number, and the
 * measures that Build sets.
 */
#include "frame/kit/MoveScrollRect.h"

#include "engine/system/Log.h"

namespace wuguan {

void MoveScrollRect::Init(std::vector<Kind> kinds) {
  SetData(std::move(kinds));
  Build();
}

void MoveScrollRect::RefreshData(std::vector<Kind> kinds) {
  // count_ begins at -1, which no list gives, so a first call builds even when the list is empty.
  const int before = count_;
  SetData(std::move(kinds));
  count_ == before ? Refresh() : Build();
}

void MoveScrollRect::SetData(std::vector<Kind> kinds) {
  kinds_ = std::move(kinds);
  count_ = 0;
  for (const Kind& kind : kinds_) count_ += kind.count;
}

void MoveScrollRect::Build() {
  // No handler is set while the layout and rows_ are replaced, since ShowRowsInView reads both.
  view_.OnScroll({});
  FactoryManager::RecycleAllChild(content_);
  rows_.clear();
  content_.SetArranges(false);
  content_.SetPivot(Pivot::Top);

  layout_ = content_.GetLayout();
  totalColumn_ = std::max(layout_.columns, layout_.rows);
  if (totalColumn_ == 0) return Log::Error("没有设置Constraint");
  // Rounds up: 10 items in 4 columns give (10 + 3) / 4 = 3 rows.
  totalRow_ = (count_ + totalColumn_ - 1) / totalColumn_;
  const int fitting = static_cast<int>(view_.Size().y / (layout_.cell.y + layout_.spacing.y));
  // Two more than fit whole, for rows cut at both edges: a view of 500 with steps of 120 fits 4,
  // but at offset 110 it touches rows 0 to 5.
  makeRow_ = std::min(totalRow_, fitting + 2);
  content_.FitLines(totalRow_);

  ShowRowsInView();
  view_.OnScroll([this] { ShowRowsInView(); });
}

void MoveScrollRect::Refresh() {
  // A panel that closes may have returned the items to their pool.
  if (content_.ChildCount() != makeRow_ * totalColumn_) return Build();
  for (auto& [row, items] : rows_) Fill(row, items);
}

void MoveScrollRect::ShowRowsInView() {
  const int atTop = static_cast<int>((view_.Offset() - layout_.top) / (layout_.cell.y + layout_.spacing.y));
  // makeRow_ never exceeds totalRow_, so the upper bound is not negative. With 10 rows and 6 made,
  // first stops at 4.
  const int first = std::clamp(atTop, 0, totalRow_ - makeRow_);
  const int last = first + makeRow_ - 1;
  for (int row = first; row <= last; ++row) {
    if (rows_.contains(row)) continue;
    const auto spare = std::ranges::find_if(
        rows_, [&](const auto& made) { return made.first < first || made.first > last; });
    std::vector<Made> items;
    // Extracting also drops the old row number, so rows_ does not grow past makeRow_ while
    // scrolling.
    if (spare != rows_.end()) items = std::move(rows_.extract(spare).mapped());
    while (std::ssize(items) < totalColumn_) {
      const int kind = KindOf(row * totalColumn_ + std::ssize(items));
      items.push_back({kinds_[kind].take(content_), kind});
    }
    for (const Made& made : items) made.item.EndLife();
    Fill(row, rows_[row] = std::move(items));
  }
}

int MoveScrollRect::KindOf(int slot) const {
  for (int kind = 0; kind < std::ssize(kinds_); ++kind) {
    // With runs of 3 and 5, slot 4 passes the first run as 1 and lies in kind 1.
    if (slot < kinds_[kind].count) return kind;
    slot -= kinds_[kind].count;
  }
  return std::ssize(kinds_) - 1;
}

void MoveScrollRect::Fill(int row, std::vector<Made>& items) {
  const Vec2 step = layout_.cell + layout_.spacing;
  for (int column = 0; column < totalColumn_; ++column) {
    Made& made = items[column];
    const int slot = row * totalColumn_ + column;
    const int kind = KindOf(slot);
    // A slot past the end keeps whatever item it has, hidden; one of another kind changes its item.
    if (slot < count_ && made.kind != kind) {
      FactoryManager::Recycle(made.item);
      made = {kinds_[kind].take(content_), kind};
    }
    const Node& item = made.item;
    item.SetPivot(Pivot::Bottom);
    item.SetPosition({layout_.left + (column - (totalColumn_ - 1) / 2.f) * step.x,
                      -(layout_.top + row * step.y + layout_.cell.y)});
    item.SetActive(slot < count_);
    if (slot < count_) {
      // Turns the slot into an index within its own run: slot 4 after a run of 3 is element 1.
      int first = 0;
      for (int before = 0; before < kind; ++before) first += kinds_[before].count;
      kinds_[kind].fill(item, slot - first);
    }
  }
}

}  // namespace wuguan
