/*
 * Fills a ranger's entry with its figure, name and talent, then picks the terms by what the player
 * has: the salary of one already hired, or else the reputation and copper asked. The buy button
 * hires through RangerSystem and opens the welcome screen if that succeeds.
 */
#include "hall/rangers/Ept_Ranger.h"

#include <fmt/format.h>

#include "frame/data/DataManager.h"
#include "frame/ui/PanelDock.h"
#include "hall/rangers/RangerBuySuccessPanel.h"
#include "hall/rangers/RangerSystem.h"
#include "tables/rangers/PropertyXiaKe.h"

namespace wuguan {
namespace {

// The variants of the terms: both in reach, copper short, reputation short, both short, and already hired.
constexpr int kCopperShort = 1;
constexpr int kReputationShort = 2;
// The two shortages add up, 1 + 2 = 3 for both, so the first free variant is 4.
constexpr int kHired = 4;

}  // namespace

void Ept_Ranger::Init(const PropertyXiaKe* row) {
  People.SetFigure(fmt::format("SpineXiaKe_{}", row->GetID()));
  People.Play("idle", true);
  Text_Ranger.SetText(row->Name());
  Text_Talent.SetText(row->Skill());

  const DataManager owned;
  const IRanger* hired = RangerSystem::Instance().GetRanger(row->GetID());
  const bool renowned = owned.GetReputation() >= row->GetUnlockHonor();
  const bool affordable = owned.PropertyEnough(PropertyPropertyType::TongQian, row->GetUnlockCost());
  if (hired) {
    Text_BuyCondition.Text(MakeTextArguments(hired->GetSalary(false)), kHired);
  } else {
    Text_BuyCondition.Text(MakeTextArguments(row->GetUnlockHonor(), row->GetUnlockCost()),
                           (affordable ? 0 : kCopperShort) + (renowned ? 0 : kReputationShort));
  }
  Img_Hired.SetActive(hired != nullptr);
  Btn_Buy.SetActive(!hired);
  // Only reputation decides the colour; a shortage of copper shows in the terms alone.
  Btn_Buy.SetLook(renowned ? "red" : "grey");
  Btn_Buy.OnClick([row] {
    if (RangerSystem::Instance().Hire(*row)) PanelDock::OpenPanel<RangerBuySuccessPanel>({row});
  });
}

}  // namespace wuguan
