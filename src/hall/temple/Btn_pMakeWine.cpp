/*
 * Shows one vat's brew and hands over its wine by polling: while the widget is shown, each fixed
 * update first asks the vat for a finished wine, then redraws the timer. The vat holds the end
 * time, and broadcast events move it without a redraw here, because the next poll picks the change
 * up.
 */
#include "hall/temple/Btn_pMakeWine.h"

#include "frame/kit/EventCenter.h"
#include "frame/kit/TimerSystem.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/Tools.h"
#include "frame/ui/rewards/RewardDetailPanel.h"
#include "hall/temple/FarmlandSeeAdPanel.h"
#include "hall/temple/MakeWinePanel.h"
#include "progress/reddots/Ept_RedPoint.h"
#include "tables/ExcelSystem.h"

namespace wuguan {
namespace {

// Several vats often finish together, so a wine joins the popup that is already open.
void PresentWine(PropertyType wine) {
  std::vector<PropertyType> stacks;
  const auto* popup = PanelDock::GetOpenPanel<RewardDetailPanel>();
  // A popup of another kind adds nothing to the list, so the new wine is then presented alone.
  if (popup && popup->Data().RewardDetailType == RewardDetailType::ClickToClose)
    stacks = popup->Data().PropertyTypes;
  stacks.push_back(std::move(wine));
  RewardDetailPanel::Present(std::move(stacks), FixedText("RewardDetailPanel.FromVat"));
}

}  // namespace

void Btn_pMakeWine::Awake() {
  Find("Ept_RedPoint")
      .Bind<Ept_RedPoint>()
      .SetDetail(NthDetail(RedPointTreeDetailType::MakeWine1, vat_.Number() - 1));
  Button(Self()).OnClick([this] { OnTap(); });
  EventCenter::AddListener(EventType::FarmlandSelfReduce, Life(),
                           [this] { vat_.TimeChange(ExcelSystem::GetConstInt(ConstType::FarmAdTime)); });
  EventCenter::AddListener(EventType::StoredTimesKept, Life(),
                           [this] { vat_.KeepBehind(TimerSystem::GetTime()); });
  Refresh();
}

void Btn_pMakeWine::FixedUpdate() {
  if (Self().Shown()) Refresh();
}

void Btn_pMakeWine::OnTap() {
  if (vat_.Making()) {
    PanelDock::OpenPanel<FarmlandSeeAdPanel>();
  } else {
    PanelDock::OpenPanel<MakeWinePanel>({&vat_});
  }
}

void Btn_pMakeWine::Refresh() {
  // Must come first: collecting empties the vat, so the line below hides the timer in the same
  // pass.
  if (auto wine = vat_.MakeWineFinal()) PresentWine(std::move(*wine));
  Ept_MakeWineProcess.SetActive(vat_.Making());
  const int seconds = static_cast<int>(vat_.SecondsLeft());
  // Redraws once a whole second: 59.9 and 59.1 both cast to 59.
  if (!vat_.Making() || std::exchange(shownSeconds_, seconds) == seconds) return;
  Sld_MakeWineProcess.SetValue(static_cast<float>(vat_.Progress()));
  Text_MakeWineProcess.SetText(Tools::TimeStr(seconds, true));
}

}  // namespace wuguan
