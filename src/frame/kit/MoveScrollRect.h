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
class MoveScrollRect : public Component {
 public:
  using Component::Component;

  template <class T, class... Data>
  void Init(std::vector<Data>... lists) {
    SetData<T>(std::move(lists)...);
    Build();
  }

  // Fills the items again where they are, or builds the list anew when its length has changed.
  template <class T, class... Data>
  void RefreshData(std::vector<Data>... lists) {
    const int before = count_;
    SetData<T>(std::move(lists)...);
    count_ == before ? Refresh() : Build();
  }

 private:
  template <class T, class... Data>
  void SetData(std::vector<Data>... lists) {
    count_ = static_cast<int>(std::min({lists.size()...}));
    take_ = [](Node parent) { return FactoryManager::GetTemplateSync<T>(std::move(parent)); };
    fill_ = [... lists = std::move(lists)](const Node& item, int slot) {
      item.Get<T>()->Init(lists[slot]...);
    };
  }

  void Build();
  void Refresh();
  void ShowRowsInView();
  void Fill(int row, const std::vector<Node>& items) const;

  ScrollView view_ = Self();
  Grid content_ = view_.Content();
  Grid::Layout layout_;
  int count_ = -1;
  int totalColumn_ = 0;
  int totalRow_ = 0;
  int makeRow_ = 0;
  std::function<Node(Node parent)> take_;
  std::function<void(const Node& item, int slot)> fill_;
  // The items of each row that is made, counting rows from 0.
  std::map<int, std::vector<Node>> rows_;
};

}  // namespace wuguan
