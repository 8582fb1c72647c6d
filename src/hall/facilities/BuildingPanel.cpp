/*
 * Binds the area pages of the build menu and decides which one an opening lands on. OnOpen asks
 * NextPurchase for a page and a slot, opens that page and has it scroll to the slot. An area asked
 * for through AskForArea comes first, then an unfinished building task, then a search through the
 * pages for something affordable.
 */
#include "hall/facilities/BuildingPanel.h"

#include "hall/facilities/BareAreaPages.h"
#include "hall/facilities/BuildSystem.h"
#include "hall/scene/GestureSystem.h"
#include "persistence/SaveSystem.h"
#include "tables/facilities/PropertySheShiCangJingGe.h"
#include "tables/facilities/PropertySheShiSuShe.h"
#include "tables/facilities/PropertySheShiWuGuan.h"
#include "tables/facilities/PropertySheShiZuShiCi.h"

namespace wuguan {

template <class Table>
IBuildingPanel* BuildingPanel::BindPage(std::string_view page, std::string_view tab) {
  // The page gets its slots from the table once, here at binding.
  return &Find(page).Bind<IBuildingPanel>(&areas_, Find(tab), Table::Load().GetAllType());
}

// The order in this array is the page numbering that tasks and AskForArea use. BindPage hands out
// the address of areas_, which must therefore stay declared before pages_.
BuildingPanel::BuildingPanel(Node node, IPanelBuildingsMark* menu, Node tab)
    : IPanelMenus(std::move(node), menu, std::move(tab)),
      pages_{
          BindPage<PropertySheShiWuGuanManager>("MartialClubPanelBuildings", "Btn_MartialClubPanel"),
          BindPage<PropertySheShiSuSheManager>("TigerHallPanelPanelBuildings", "Btn_TigerHallPanel"),
          BindPage<PropertySheShiZuShiCiManager>("PatriarchTemplePanelBuildings", "Btn_PatriarchTemplePanel"),
          BindPage<PropertySheShiCangJingGeManager>("ScriptureLibraryPanelBuildings",
                                                    "Btn_ScriptureLibraryPanel")} {
  // These four are bound to the same tab group but are not in pages_, so neither NextPurchase nor
  // Recycle reaches them.
  Find("CastSwordMountainPanelBuildings").Bind<CastSwordMountainPanelBuildings>(&areas_);
  Find("CourtyardPanelBuildings").Bind<CourtyardPanelBuildings>(&areas_);
  Find("EscortPanelBuildings").Bind<EscortPanelBuildings>(&areas_);
  Find("TownPanelBuildings").Bind<TownPanelBuildings>(&areas_);
}

void BuildingPanel::OnOpen() {
  const auto [page, slot] = NextPurchase(BuildSystem::MenuPageOf(GestureSystem::Instance().CurrentPanel()));
  // Cleared after NextPurchase has read it, so a request serves one opening.
  askedArea_ = 0;
  OpenLowPanel(page);
  // ShowSlot needs the page's rows, so it comes after the page is opened.
  if (slot) pages_.at(page - 1)->ShowSlot(*slot);
}

std::pair<int, std::optional<int>> BuildingPanel::NextPurchase(int shownPage) const {
  const auto valid = [this](int page) { return page >= 1 && page <= std::ssize(pages_); };
  int asked = valid(askedArea_) ? askedArea_ : 0;
  if (!asked) {
    for (const Task& task : SaveSystem().LoadTask().WuGuanTask.value_or(std::vector<Task>{})) {
      if (task.Data.TaskType == TaskType::BuySheShi && task.Data.TaskState == TaskState::NoFulfil &&
          valid(task.Data.TastDetailType)) {
        asked = task.Data.TastDetailType;
        break;
      }
    }
  }
  // The asked page is shown even when it has no slot to offer; the list is then not scrolled to
  // one.
  if (asked) return {asked, pages_.at(asked - 1)->SlotToBuy(true)};
  for (int step = 0; step < std::ssize(pages_); ++step) {
    // Starts at the page in view and wraps round: with four pages and shownPage 3 the order is 3,
    // 4, 1, 2.
    const int page = (shownPage - 1 + step) % std::ssize(pages_) + 1;
    if (const auto slot = pages_.at(page - 1)->SlotToBuy(false)) return {page, slot};
  }
  return {shownPage, std::nullopt};
}

void BuildingPanel::Recycle() {
  for (IBuildingPanel* page : pages_) page->Recycle();
}

}  // namespace wuguan
