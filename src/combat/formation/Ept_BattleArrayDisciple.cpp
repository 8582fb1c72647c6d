/*
 * Draws one place as empty, taken or locked. The Init overloads and TempInit go through Show,
 * which picks the visible node, and then fill in what that state needs.
 */
#include "combat/formation/Ept_BattleArrayDisciple.h"

#include "combat/battle/FighterLook.h"
#include "frame/ui/Tools.h"

namespace wuguan {

void Ept_BattleArrayDisciple::Init(const Fighter& disciple) const {
  Show(State::NoEmpty);
  Fig_Disciple.SetFigure(FighterLook(disciple).Body());
  Fig_Disciple.KeepPlaying("idle");
  Img_Wuxing.SetSprite(FighterLook::ElementIcon(disciple.Element));
  Text_Name.SetText(Tools::GetVerticalString(disciple.Name));
}

void Ept_BattleArrayDisciple::Init(int level) const {
  Show(State::Lock);
  Text_Lock.Format(level);
}

void Ept_BattleArrayDisciple::TempInit(const Fighter& disciple) const {
  Init(disciple);
  // No method here shows the platform again, so an element used for carrying stays without one.
  Img_Platform.SetActive(false);
}

void Ept_BattleArrayDisciple::Show(State state) const {
  constexpr Color kLockedTint{0.5f, 0.5f, 0.5f, 1};
  Ept_Empty.SetActive(state == State::Empty);
  Ept_Disciple.SetActive(state == State::NoEmpty);
  Ept_Lock.SetActive(state == State::Lock);
  // Set in each state, so a place that opens loses its grey.
  Img_Platform.SetTint(state == State::Lock ? kLockedTint : kWhite);
}

}  // namespace wuguan
