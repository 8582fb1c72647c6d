/*
 * Lists the rangers who can be hired, and sorts the list again on each hiring or change of money
 * while the page is open; closing renews the scope that holds both listeners.
 */
#include "hall/rangers/RangerPanel.h"

#include "frame/kit/EventCenter.h"
#include "hall/rangers/Ept_Ranger.h"
#include "hall/rangers/RangerSystem.h"
#include "tables/rangers/PropertyXiaKe.h"

namespace wuguan {

void RangerPanel::OnOpen() {
  RangerSystem::Instance().Hired.Listen(open_.Life(), [this](IRanger&) { Order(); });
  EventCenter::AddListener(EventType::ChangeMoney, open_.Life(), [this] { Order(); });
  Order();
}

void RangerPanel::Order() {
  RowList<PropertyXiaKe> rows = PropertyXiaKeManager::Load().AllRows();
  std::erase_if(rows, [](const PropertyXiaKe* row) {
    return static_cast<RangerSchedule>(row->GetStartType()) == RangerSchedule::NotForHire;
  });
  std::ranges::stable_sort(rows, {}, [](const PropertyXiaKe* row) {
    // False sorts before true, so the unhired lead: unhired at 300 and 200 and hired at 100 come
    // out as 200, 300, 100. Equals keep the table's order.
    return std::pair(RangerSystem::Instance().GetRanger(row->GetID()) != nullptr, row->GetUnlockHonor());
  });
  BuyRangerfuPanel.RefreshData<Ept_Ranger>(std::move(rows));
}

}  // namespace wuguan
