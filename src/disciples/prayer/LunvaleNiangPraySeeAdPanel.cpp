/*
 * Offers one more prayer slot for an advert. Accepting plays it, and the reward opens the slot
 * through LunvaleNiangPrayPanel::UnLock.
 */
#include "disciples/prayer/LunvaleNiangPraySeeAdPanel.h"

#include "disciples/prayer/LunvaleNiangPrayPanel.h"
#include "frame/ui/GameToolsSystem.h"
#include "hall/temple/TempleLevels.h"
#include "online/adverts/ADSystem.h"

namespace wuguan {

REGISTER_SCREEN(LunvaleNiangPraySeeAdPanel);

void LunvaleNiangPraySeeAdPanel::ButtonAddListener() {
  OnClick("Btn_Yes", [this] { Accept(); });
  OnClick("Btn_No", [this] { CloseSelf(); });
  OnClick("Btn_Back", [this] { CloseSelf(); });
}

void LunvaleNiangPraySeeAdPanel::OnOpen() {
  GameToolsSystem::SkeletonInbetweening(Find("SpineAnim"));
  MyText(Find("Text_Dialogue"))
      .Format(ExcelSystem::GetConstInt(ConstType::LunvaleNiangValidTime) / kSecondsAMinute);
}

void LunvaleNiangPraySeeAdPanel::Accept() {
  // Only the closing is tied to this panel's life: the slot is granted even if the panel has gone
  // by the time the reward arrives.
  const auto reward = [close = WhileAlive([this] { CloseSelf(); })] {
    LunvaleNiangPrayPanel::UnLock();
    close();
  };
  ADSystem::PlayAd(reward, AdPosition::PraySlot);
}

}  // namespace wuguan
