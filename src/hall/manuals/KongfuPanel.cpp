/*
 * Builds the list of manuals on the first open and only redraws its entries on later ones.
 */
#include "hall/manuals/KongfuPanel.h"

#include "frame/kit/MoveScrollRect.h"
#include "hall/manuals/Ept_KongfuSell.h"
#include "tables/facilities/PropertyKungfu.h"

namespace wuguan {

void KongfuPanel::OnOpen() {
  // Entries from an earlier open are still there. The rows come from a table, so only marks, locks
  // and prices need drawing again.
  if (BuyKongfuPanel.Content().ChildCount() > 0) return Refresh();
  RowList<PropertyKungfu> manuals;
  for (const PropertyKungfu& manual : PropertyKungfuManager::Load().Rows()) manuals.push_back(&manual);
  BuyKongfuPanel.Bind<MoveScrollRect>().Init<Ept_KongfuSell>(std::move(manuals));
}

void KongfuPanel::Refresh() const {
  for (const Ept_KongfuSell* entry : BuyKongfuPanel.Content().GetInChildren<Ept_KongfuSell>())
    entry->Refresh();
}

}  // namespace wuguan
