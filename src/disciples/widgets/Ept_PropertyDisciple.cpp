/*
 * Fills a head card for a disciple or an enemy; both ways set the name through ShowName.
 */
#include "disciples/widgets/Ept_PropertyDisciple.h"

#include "disciples/roster/Disciple.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/Tools.h"

namespace wuguan {

void Ept_PropertyDisciple::Init(const Disciple& disciple, bool vertical) const {
  ShowName(disciple.Name(), vertical);
  // A frame that the owner has hidden is left alone.
  if (Img_Frame.Active()) Img_Frame.SetSprite(disciple.GetJingJieSprite());
  Img_People.SetSprite(disciple.GetHeadPortrait());
}

void Ept_PropertyDisciple::Init(const PropertyEnemy& enemy, bool vertical) const {
  ShowName(enemy.Name(), vertical);
  if (Img_Frame.Active()) Img_Frame.SetSprite(GameToolsSystem::GetJingJie(enemy));
}

void Ept_PropertyDisciple::ShowName(std::string_view name, bool vertical) const {
  // The look is set in both cases, so a card once vertical turns back when used again.
  Self().SetLook(vertical ? "vertical" : "");
  Text_Name.SetText(vertical ? Tools::GetVerticalString(name) : std::string(name));
}

}  // namespace wuguan
