/*
 * Keeps at most one page of a group open. A tab click runs OpenPanel, which closes the group's
 * present page, records the new one in the shared mark and then shows it.
 */
#include "frame/ui/IPanelBuildings.h"

namespace wuguan {

IPanelBuildings* IPanelBuildingsMark::CurrentBuildings() const { return current_.Get<IPanelBuildings>(); }

void IPanelBuildingsMark::CloseAll() {
  if (IPanelBuildings* page = CurrentBuildings()) page->ClosePanel();
  current_ = {};
}

IPanelBuildings::IPanelBuildings(Node node, IPanelBuildingsMark* group, Node tab, Node title)
    : UIElement(std::move(node)), group_(group), tab_(tab), Text_Title(std::move(title)) {
  tab_.OnClick([this] { OpenPanel(); });
}

void IPanelBuildings::OpenPanel() {
  if (group_) {
    // Must come before the assignment, because CloseAll also clears current_.
    group_->CloseAll();
    group_->current_ = Self();
  }
  SetOpen(true);
  OnOpen();
}

// Leaves the group's mark as it is; CloseAll is what clears it.
void IPanelBuildings::ClosePanel() {
  SetOpen(false);
  OnClose();
}

void IPanelBuildings::SetOpen(bool open) const {
  Self().SetActive(open || Canvas);
  Self().SetDrawn(open);
  tab_.SetInteractable(!open);
  Text_Title.SetActive(open);
}

}  // namespace wuguan
