/*
 * Keeps the hall's bowl label current and pays out what has gathered. The static GetMoney needs no
 * bowl object: it works on the saved data and reaches the label, if one is connected, through the
 * display seam that Awake joins.
 */
#include "hall/bowl/TreasureBowl.h"

#include "engine/system/Seam.h"
#include "frame/data/DataManager.h"
#include "frame/kit/TimerSystem.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/Tools.h"
#include "frame/ui/rewards/RewardDetailPanel.h"
#include "hall/bowl/JubaopengPanel.h"
#include "persistence/SaveSystem.h"
#include "persistence/seams/TaskCounter.h"

namespace wuguan {
namespace {

constexpr float kRefreshSeconds = 60;

}  // namespace

void TreasureBowl::GetMoney(int times) {
  const DataManager data;
  const PropertyType copper(PropertyPropertyType::TongQian, data.GetJubaopengMoney().Money * times);
  // An empty bowl leaves before the time is saved, so it neither restarts the gathering nor opens
  // a popup.
  if (copper.Num == 0) return;
  data.AddProperty(copper);
  // The amount must be read before this new start time is saved, and the label refreshed after it,
  // or it would show the money just paid.
  SaveSystem().SaveCurrencyJuBaoPeng(TimerSystem::GetTime());
  TreasureBowlDisplay::Refresh();
  RewardDetailPanel::Present({copper}, FixedText("RewardDetailPanel.FromBowl"));
  TaskCounter::Refresh(TaskType::HangUpJuBaoPeng);
}

void TreasureBowl::Awake() {
  Seam<ITreasureBowlDisplay>::Connect(*this, Life());
  Button(Self()).OnClick([this] { OnTap(); });
}

void TreasureBowl::Start() {
  Refresh();
  // The amount grows with time and not by an event, so the label is read again each minute.
  Tween::Sequence(Life())
      .AppendInterval(kRefreshSeconds)
      .AppendCallback([this] { Refresh(); })
      .SetLoops(Tween::kForever);
}

void TreasureBowl::Refresh() {
  const auto [money, seconds] = DataManager().GetJubaopengMoney();
  // "0" over "0h0m" would say nothing to a player who has yet to see the bowl fill.
  Text_JuBaoPeng.SetText(money == 0 ? FixedText("JubaopengPanel.Title") : std::to_string(money));
  Text_JuBaoPengTime.SetActive(money != 0);
  Text_JuBaoPengTime.SetText(Tools::TimeStr(seconds, false));
}

void TreasureBowl::OnTap() {
  // Asks the data and not the label, which may be up to a minute old.
  if (DataManager().GetJubaopengMoney().Money == 0)
    return GameToolsSystem::Tip(ExcelTextType::JuBaoPengNoMoney);
  PanelDock::OpenPanel<JubaopengPanel>();
  // Brings the label level with the amount that the panel has just read.
  Refresh();
}

}  // namespace wuguan
