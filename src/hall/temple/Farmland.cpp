/*
 * Shows a plot in one of two states, growing or ripe, and compares the plot with the state last
 * drawn on each fixed update while visible. A change of state redraws everything; otherwise the
 * countdown alone is updated. Taps go to the advert offer or the harvest, depending on the same
 * ripeness.
 */
#include "hall/temple/Farmland.h"

#include "frame/kit/EventCenter.h"
#include "frame/kit/TimerSystem.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/Tools.h"
#include "frame/ui/rewards/RewardDetailPanel.h"
#include "hall/temple/FarmlandSeeAdPanel.h"
#include "tables/ExcelSystem.h"
#include "tables/facilities/PropertySheShi.h"

namespace wuguan {

void Farmland::Awake() {
  Button(Self()).OnClick([this] { OnTap(); });
  EventCenter::AddListener(EventType::FarmlandSelfReduce, Life(), [this] {
    // A ripe crop gains nothing from a hurry, so its end time stays as it is.
    if (!plot_.Ripe()) plot_.TimeChange(ExcelSystem::GetConstInt(ConstType::FarmAdTime));
  });
  EventCenter::AddListener(EventType::StoredTimesKept, Life(),
                           [this] { plot_.KeepBehind(TimerSystem::GetTime()); });
  ShowState();
}

void Farmland::SetSheshi(const PropertySheShi& row) {
  plot_.SetSheshi(row);
  ShowState();
}

void Farmland::FixedUpdate() {
  if (!Self().Shown()) return;
  plot_.Ripe() == shownRipe_ ? ShowTime() : ShowState();
}

void Farmland::OnTap() {
  if (!plot_.Ripe()) {
    PanelDock::OpenPanel<FarmlandSeeAdPanel>();
    return;
  }
  RewardDetailPanel::Present(plot_.Gather(), FixedText("RewardDetailPanel.FromField"));
  // Gathering has replanted, so this draws the growing state at once.
  ShowState();
}

void Farmland::ShowState() {
  // Set before the rest, because ShowTime reads it to leave a ripe plot's timer alone.
  shownRipe_ = plot_.Ripe();
  Img_Gather.SetActive(shownRipe_);
  Ept_Process.SetActive(!shownRipe_);
  Img_FarmLand.SetSprite(shownRipe_ ? plot_.Row().GetSprite() : plot_.Row().GetEmptySprite());
  Img_FarmLand.SetNativeSize();
  ShowTime();
}

void Farmland::ShowTime() {
  const int seconds = static_cast<int>(plot_.SecondsLeft());
  if (shownRipe_ || std::exchange(shownSeconds_, seconds) == seconds) return;
  Sld_Process.SetValue(static_cast<float>(plot_.Progress()));
  Text_Process.SetText(Tools::TimeStr(seconds, true));
}

}  // namespace wuguan
