/*
 * Offers an advert and, once its reward callback runs, broadcasts one event that the listening
 * plots and vats answer by shortening their own timers. The remaining count is read from the save
 * each time, not kept in the panel.
 */
#include "hall/temple/FarmlandSeeAdPanel.h"

#include "frame/kit/EventCenter.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/PanelDock.h"
#include "hall/temple/TempleLevels.h"
#include "online/adverts/ADSystem.h"
#include "persistence/SaveSystem.h"

namespace wuguan {
namespace {

int AdvertsLeft() { return SaveSystem().LoadOthers().FarmlandSeeAdRemindTime; }

void HurryTheTemple() {
  // Checked again here, since the count may have changed between the tap and the reward.
  if (AdvertsLeft() <= 0) return;
  EventCenter::Broadcast(EventType::FarmlandSelfReduce);
  SaveSystem().SaveOthersFarmlandSeeAd(AdvertsLeft() - 1);
}

}  // namespace

REGISTER_SCREEN(FarmlandSeeAdPanel);

void FarmlandSeeAdPanel::ButtonAddListener() {
  OnClick("Btn_Yes", [this] { Accept(); });
  OnClick("Btn_No", [this] { CloseSelf(); });
  OnClick("Btn_Back", [this] { CloseSelf(); });
}

void FarmlandSeeAdPanel::OnOpen() {
  GameToolsSystem::SkeletonInbetweening(SpineAnim);
  Text_Dialogue.Format(AdvertsLeft(), ExcelSystem::GetConstInt(ConstType::FarmAdTime) / kSecondsAMinute);
}

void FarmlandSeeAdPanel::Accept() {
  if (AdvertsLeft() <= 0) return GameToolsSystem::Tip(ExcelTextType::LackTime);
  // The hurry needs nothing from the panel; just the closing is bound to its life.
  const auto reward = [close = WhileAlive([this] { CloseSelf(); })] {
    HurryTheTemple();
    close();
  };
  ADSystem::PlayAd(reward, AdPosition::Farmland);
}

}  // namespace wuguan
