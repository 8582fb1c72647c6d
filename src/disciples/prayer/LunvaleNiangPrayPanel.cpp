/*
 * Runs the shrine screen: it draws the slots and the wine, passes taps to its own Prayer, and
 * opens the disciple list, the advert offer or the results. FixedUpdate redraws the slots at each
 * step, so a placement or a slot that runs out shows without a call of its own. The wine is drawn
 * only on opening and after a prayer.
 */
#include "disciples/prayer/LunvaleNiangPrayPanel.h"

#include "disciples/prayer/AddLunvaleNiangPrayPanel.h"
#include "disciples/prayer/LunvaleNiangPrayFinalPanel.h"
#include "disciples/prayer/LunvaleNiangPraySeeAdPanel.h"
#include "disciples/roster/Disciple.h"
#include "disciples/widgets/Ept_PropertyDisciple.h"
#include "frame/data/DataManager.h"
#include "frame/kit/AudioManager.h"
#include "frame/ui/Tools.h"
#include "frame/ui/rewards/Ept_PropertyGot.h"
#include "hall/temple/MakeWinePanel.h"
#include "tables/facilities/PropertySheShi.h"
#include "tables/temple/PropertyWine.h"

namespace wuguan {
namespace {

using SlotState = LunvaleNiangPositionState;

constexpr int kShrineSlot = 9;

}  // namespace

REGISTER_SCREEN(LunvaleNiangPrayPanel);

void Ept_LunvaleNiangPrayDisciple::Init(const Prayer& prayer, int slot) {
  const SlotState state = prayer.StateOf(slot);
  Img_Seat.SetSprite(state == SlotState::AdPlus ? "Jingjie_1" : "Jingjie_0");
  Ept_Exist.SetActive(state == SlotState::Exist);
  Ept_Plus.SetActive(state == SlotState::Plus);
  Ept_AdPlus.SetActive(state == SlotState::AdPlus);
  // Slot 0 never closes, so it has no countdown, and a closed slot has no time left to show.
  const bool timed = slot > 0 && state != SlotState::AdPlus;
  Text_CountDown.SetActive(timed);
  if (timed) Text_CountDown.SetText(Tools::TimeStr(prayer.SecondsLeft(slot), true));

  const Disciple* disciple = prayer.At(slot);
  // The exchange stores the new disciple and returns the old, so the card is filled only when the
  // pointer changes. An emptied slot stores null, so someone placed again after a prayer gets a
  // card with the new luck.
  if (std::exchange(shown_, disciple) == disciple || !disciple) return;
  Find("Ept_PropertyDisciple").Bind<Ept_PropertyDisciple>().Init(*disciple);
  Text_Lucky.Format(DataEncryptManager::FloatText(disciple->GetLucky()));
}

std::optional<ExcelTextType> LunvaleNiangPrayPanel::Refusal() {
  if (DataManager().PositionHasBuilding(PropertySheShi::kZuShiCi, kShrineSlot)) return std::nullopt;
  return ExcelTextType::NoBuilding;
}

void LunvaleNiangPrayPanel::UnLock() {
  Prayer::UnLock();
  // Prayer::UnLock changes only the save. A panel that exists keeps its end times in memory and
  // must read them again, or the slot would stay closed on screen.
  if (auto* screen = PanelDock::GetPanel<LunvaleNiangPrayPanel>()) screen->prayer_.ReadTimes();
}

void LunvaleNiangPrayPanel::ButtonAddListener() {
  for (int slot = 0; slot < Prayer::kSlots; ++slot)
    Button(slots_[slot]).OnClick([this, slot] { OnSlot(slot); });
  OnClick("Btn_AutoChoice", [this] { prayer_.AutoChoice(); });
  OnClick("Btn_Pray", [this] { Pray(); });
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

void LunvaleNiangPrayPanel::OnOpen() {
  // With null the first slot simply starts empty.
  prayer_.Place(0, Data().Disciple);
  ShowSlots();
  ShowWine();
}

void LunvaleNiangPrayPanel::OnClose() { prayer_.Clear(); }

void LunvaleNiangPrayPanel::OnSlot(int slot) {
  if (prayer_.StateOf(slot) == SlotState::AdPlus) {
    PanelDock::OpenPanel<LunvaleNiangPraySeeAdPanel>();
    return;
  }
  // The choice comes later, from another panel, so the handler checks that this one is still alive
  // before it touches prayer_.
  const auto place = [this, slot, life = Life()](Disciple& disciple) {
    if (life.Alive()) prayer_.Place(slot, &disciple);
  };
  // Whoever stands in this slot is not among the candidates; choosing another replaces them.
  PanelDock::OpenPanel<AddLunvaleNiangPrayPanel>({prayer_.Candidates(), place});
}

void LunvaleNiangPrayPanel::Pray() {
  auto blessings = prayer_.Pray();
  if (blessings.empty()) return;
  PanelDock::OpenPanel<LunvaleNiangPrayFinalPanel>({std::move(blessings)});
  ShowSlots();
  // The jar just used may have been the last of its kind, so the wine on show can change or
  // vanish.
  ShowWine();
  AudioManager::Instance().PlayEffect("Music_Pray");
}

void LunvaleNiangPrayPanel::ShowSlots() {
  for (int slot = 0; slot < Prayer::kSlots; ++slot)
    slots_[slot].Bind<Ept_LunvaleNiangPrayDisciple>().Init(prayer_, slot);
}

void LunvaleNiangPrayPanel::ShowWine() const {
  const PropertyWine* wine = Prayer::Wine();
  Img_LunvaleNiangBg.SetSprite(WineGradeSprite(wine));
  Img_LunvaleNiang.SetActive(wine != nullptr);
  Text_LunvaleNiangDes.SetActive(wine != nullptr);
  Text_NoWine.SetActive(!wine);
  if (!wine) return;
  Img_LunvaleNiang.SetSprite(Ept_PropertyGot::GetSprite(wine->ID()));
  Text_LunvaleNiangDes.Format(wine->Name(), DataManager().GetPropertyNum(wine->ID()));
}

}  // namespace wuguan
