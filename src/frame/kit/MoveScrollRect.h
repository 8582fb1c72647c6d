#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "frame/kit/FactoryManager.h"

namespace wuguan {

// A long list in a ScrollView over a CellGrid. It makes only the rows in view, and hands a row that scrolls
// out to the one that scrolls in. An item is a pooled T whose Init takes one element of each list.
//
//   MoveScrollRect& tasks_ = Find("Tasks").Bind<MoveScrollRect>();
//   tasks_.Init<Ept_Task>(tasks);
//
// A list may also hold runs of items of several kinds, one run after the other in the grid:
//
//   list.Init({MoveScrollRect::Run<Ept_Item>(stacks), MoveScrollRect::Run<Ept_Card>(cards)});
//
// The grid places each item with its bottom on the bottom of its cell.
class MoveScrollRect : public Component {
 public:
  // Items of one template, as many as the shortest of its lists.
  struct Kind {
    int count = 0;
    std::function<Node(Node parent)> take;
    std::function<void(const Node& item, int slot)> fill;
  };

  using Component::Component;

  template <class T, class... Data>
  static Kind Run(std::vector<Data>... lists) {
    return {
        static_cast<int>(std::min({lists.size()...})),
        [](Node parent) { return FactoryManager::GetTemplateSync<T>(std::move(parent)); },
        [... lists = std::move(lists)](const Node& item, int slot) { item.Get<T>()->Init(lists[slot]...); }};
  }

  template <class T, class... Data>
  void Init(std::vector<Data>... lists) {
    Init({Run<T>(std::move(lists)...)});
  }
  void Init(std::vector<Kind> kinds);

  // Fills the items again where they are, or builds the list anew when its length has changed.
  template <class T, class... Data>
  void RefreshData(std::vector<Data>... lists) {
    RefreshData({Run<T>(std::move(lists)...)});
  }
  void RefreshData(std::vector<Kind> kinds);

  // How many items the list holds.
  int Count() const { return count_; }

 private:
  struct Made {
    Node item;
    int kind = 0;
  };

  void SetData(std::vector<Kind> kinds);
  void Build();
  void Refresh();
  void ShowRowsInView();
  // The kind whose run holds the slot; the last kind for the slots past the end.
  int KindOf(int slot) const;
  void Fill(int row, std::vector<Made>& items);

  ScrollView view_ = Self();
  Grid content_ = view_.Content();
  Grid::Layout layout_;
  int count_ = -1;
  int totalColumn_ = 0;
  int totalRow_ = 0;
  int makeRow_ = 0;
  std::vector<Kind> kinds_;
  // The items of each row that is made, counting rows from 0.
  std::map<int, std::vector<Made>> rows_;
};

}  // namespace wuguan
