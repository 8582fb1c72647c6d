/*
 * Previews the gain of a finished reading and, on a press, has ZhenyiQueue turn it into stat
 * points.
 */
#include "combat/insight/ZhenyiLearnPanel.h"

#include "combat/DiscipleDetail.h"
#include "combat/insight/ZhenyiQueue.h"
#include "disciples/roster/Disciple.h"
#include "disciples/widgets/Ept_PropertySkill.h"
#include "frame/ui/PanelDock.h"

namespace wuguan {

REGISTER_SCREEN(ZhenyiLearnPanel);

void ZhenyiLearnPanel::ButtonAddListener() {
  OnClick("Btn_Read", [this] {
    // Collect checks again that the entry is still in the queue and finished. It runs before the
    // two refreshes so that they show its result.
    if (Data().Disciple) ZhenyiQueue(*Data().Disciple).Collect(Data().ZhenyiLearn);
    DiscipleDetail::RefreshStats();
    DiscipleDetail::RefreshInsight();
    CloseSelf();
  });
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

void ZhenyiLearnPanel::OnOpen() {
  const auto& [card, disciple, entry] = Data();
  if (!card || !disciple) return;
  const auto effect = ZhenyiQueue::Effect::Of(*card);
  // Uses the growth of the entry, as Collect does, so the figure shown matches the points paid
  // out.
  const int gain = effect.Gain(entry.GetGrowth());
  Find("Ept_PropertySkill").Bind<Ept_PropertySkill>().Init(*card);
  MyText(Find("Text_Stat"))
      .Text(MakeTextArguments(ZhenyiQueue(*disciple).Stat(effect.Kind), gain), effect.Variant());
  // The forecast adds the gain one for one to the present power.
  MyText(Find("Text_Power")).Format(disciple->GetPower() + gain, gain);
}

}  // namespace wuguan
