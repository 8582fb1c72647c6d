/*
 * Draws one slot of a reading queue from the state that ZhenyiQueue reports, and wires its buttons
 * to match. The handlers keep the state and a copy of the entry as they were at Init, so a slot
 * has to be initialised again after the queue changes.
 */
#include "combat/insight/Ept_ZhenyiLearn.h"

#include "combat/insight/AddZhenyiLearnPanel.h"
#include "combat/insight/ZhenyiLearnPanel.h"
#include "combat/insight/ZhenyiPositionUnlockPanel.h"
#include "combat/insight/ZhenyiQueue.h"
#include "disciples/roster/Disciple.h"
#include "frame/ui/PanelDock.h"

namespace wuguan {

void Ept_ZhenyiLearn::Init(Disciple& disciple, int slot, std::function<void()> onChange) {
  using enum ZhenyiLearnType;
  const ZhenyiLearnType state = ZhenyiQueue(disciple).StateOf(slot);
  // Relies on the order of ZhenyiLearnType: the states of real entries come before Add, and Lock
  // comes after it. With Add or Lock there is no entry at this index to read.
  const ZhenyiLearn entry = state < Add ? disciple.GetData().ZhenyiLearns.at(slot) : ZhenyiLearn();
  const PropertyZhenYi* card = PropertyZhenYiManager::Load().Find(entry.ZhenyiID);

  Image(Find("Img_Card")).SetSprite(card ? card->GetSprite() : "image_empty");
  Label(Find("Text_Name")).SetText(card ? card->Name() : "");
  Find("Img_Finish").SetActive(state == Finish);
  Find("Img_Reading").SetActive(state == Learning);
  Find("Btn_Delete").SetActive(state == WaitToLearn);
  Find("Img_Plus").SetActive(state == Add);
  Find("Img_Lock").SetActive(state == Lock);

  // A slot that is being read or waits its turn does nothing when tapped.
  OnClick("Btn_Slot", [state, card, entry, reader = &disciple] {
    if (state == Finish) PanelDock::OpenPanel<ZhenyiLearnPanel>({card, reader, entry});
    if (state == Add) PanelDock::OpenPanel<AddZhenyiLearnPanel>({reader});
    if (state == Lock) PanelDock::OpenPanel<ZhenyiPositionUnlockPanel>();
  });
  OnClick("Btn_Delete", [entry, queue = ZhenyiQueue(disciple), onChange = std::move(onChange)] {
    // Cancel comes first, so that onChange redraws a queue from which the entry has gone.
    queue.Cancel(entry);
    onChange();
  });
}

}  // namespace wuguan
