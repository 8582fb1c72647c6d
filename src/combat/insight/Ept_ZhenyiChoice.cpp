/*
 * Fills a list row with a card, the number owned and its effect.
 */
#include "combat/insight/Ept_ZhenyiChoice.h"

#include "combat/insight/ZhenyiQueue.h"
#include "disciples/widgets/Ept_PropertySkill.h"

namespace wuguan {

void Ept_ZhenyiChoice::Init(const PropertyZhenYi& card, int owned, Button::Handler onTap) {
  const auto effect = ZhenyiQueue::Effect::Of(card);
  Find("Ept_PropertySkill").Bind<Ept_PropertySkill>().Init(card);
  MyText(Find("Text_Owned")).Format(owned);
  // The value is the card's own, before a reader's growth is applied.
  MyText(Find("Text_Effect")).Text(MakeTextArguments(effect.Value), effect.Variant());
  Button(Self()).OnClick(std::move(onTap));
}

}  // namespace wuguan
