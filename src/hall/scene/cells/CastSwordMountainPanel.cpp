/*
 * Wires the forge cell's landmarks to their panels and keeps two clocks, one for casting and one
 * for idle mining. Init connects the cell as the forge display, fills both clocks at once and then
 * repeats that every minute. The dig game depends on one ranger being at work, which also decides
 * whether its button shows.
 */
#include "hall/scene/cells/CastSwordMountainPanel.h"

#include "combat/equipment/EquipmentCompoundPanel.h"
#include "combat/forge/CastPanel.h"
#include "combat/forge/Casting.h"
#include "combat/forge/IdleMining.h"
#include "combat/forge/MineGamePanel.h"
#include "combat/forge/MineHangUpPanel.h"
#include "engine/system/Seam.h"
#include "frame/ui/GameToolsSystem.h"
#include "hall/rangers/RangerSystem.h"

namespace wuguan {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;

void ShowTime(const MyText& clock, int seconds) {
  // The seconds left over are cut off: 3725 gives 1 hour and 2 minutes.
  clock.SetText(FixedText("ForgeCell.Clock", seconds / kHour, seconds % kHour / kMinute));
}

bool DiggerAtWork() { return RangerSystem::Instance().GetWorking(RangerId::HuZhenHai); }

}  // namespace

void CastSwordMountainPanel::Init() {
  IPanel::Init();
  Seam<IForgeDisplay>::Connect(*this, Life());
  OnLandmark("Btn_cWarehouse", [] { PanelKit::OpenPanel<MineHangUpPanel>(); });
  OnLandmark("Btn_Cast", [] { PanelKit::OpenPanel<CastPanel>(); });
  const auto openAnvil = [] { PanelKit::OpenPanel<EquipmentCompoundPanel>(); };
  OnLandmark("Btn_Compound", openAnvil);
  OnClick("Btn_CompoundPupple", openAnvil);
  OnLandmark("Btn_GoldenMiner", OpenMineGame);
  OnClick("Btn_MineGame", OpenMineGame);

  const auto refresh = [this] {
    RefreshCastTime();
    RefreshHangUpTime();
  };
  refresh();
  Tween::Sequence(Life()).Append(After(kMinute, refresh)).SetLoops(Tween::kForever);
}

// A minute that has begun counts, so that a queue at work never reads as empty.
void CastSwordMountainPanel::RefreshCastTime() {
  const double left = Casting::SecondsLeft();
  // The added minute makes up for the seconds that ShowTime cuts off: 30 left read as 1 minute,
  // and exactly 60 as 2. The cap keeps the cast to int and the sum in range.
  ShowTime(Text_CastTime, left > 0 ? static_cast<int>(std::min(left, 1e9)) + kMinute : 0);
}

void CastSwordMountainPanel::RefreshHangUpTime() { ShowTime(Text_HangUpTime, IdleMining::Current().seconds); }

void CastSwordMountainPanel::OpenMineGame() {
  if (DiggerAtWork()) {
    PanelDock::OpenPanel<MineGamePanel>();
  } else {
    const bool hired = RangerSystem::Instance().GetRanger(RangerId::HuZhenHai);
    GameToolsSystem::Tip(hired ? ExcelTextType::HZHNeedRest : ExcelTextType::LockScene);
  }
}

void CastSwordMountainPanel::FixedUpdate() {
  // Skipped while the cell is closed, so the button catches up on the first fixed step after it
  // opens.
  if (Self().Drawn()) Btn_MineGame.SetActive(DiggerAtWork());
}

}  // namespace wuguan
