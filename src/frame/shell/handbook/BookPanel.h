#pragma once

#include "frame/ui/IPanelBuildings.h"
#include "frame/ui/UIPanel.h"

namespace wuguan {

struct BookPanelData : UIPanelData {
  // The tab to show: 1 overview, 2 people, 3 items, 4 stories. Any other number shows none.
  int Panel = 1;
};

// The handbook. Its pages are laid out in its template, so it only turns them.
class BookPanel : public Panel<BookPanelData> {
 public:
  using Panel::Panel;

 private:
  void OnInit() override;
  void ButtonAddListener() override;
  void OnOpen() override;

  IPanelBuildingsMark CurrentBook;
  std::vector<IPanelBuildings*> tabs_;
};

}  // namespace wuguan
