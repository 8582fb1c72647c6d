/*
 * Fills the parts that fighter cards share. The aptitude appears twice, as a frame sprite named by
 * its number and as vertical text, and the focus icon follows the fighter's largest stat.
 */
#include "combat/battle/FighterCard.h"

#include "combat/battle/FighterLook.h"
#include "frame/kit/DataEncryptManager.h"
#include "frame/kit/Language.h"
#include "frame/ui/Tools.h"

namespace wuguan {

void FighterCard::Show(const Fighter& fighter) const {
  Ept_Head.Init(fighter);
  Img_PinZhiFrame.SetSprite(FactoryManager::GetSprite("PinZhi_" + std::to_string(fighter.PinZhi)));
  Text_PinZhi.SetText(Tools::GetVerticalString(ShownCodeWords(fighter.PinZhiText)));
  Img_Focus.SetSprite(FighterLook::StatIcon(fighter.Focus()));
  Text_Power.Format(fighter.GetPower());
  Text_Lucky.Format(DataEncryptManager::FloatText(fighter.Luck));
}

}  // namespace wuguan
