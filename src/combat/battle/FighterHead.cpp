/*
 * Fills a framed head with a picture, a name and an element icon, and marks result images as won
 * or lost. The overload for a fighter runs the plain one first and then adds what only a fighter
 * has.
 */
#include "combat/battle/FighterHead.h"

#include "combat/battle/FighterLook.h"
#include "frame/kit/MyImage.h"

namespace wuguan {

void FighterHead::Init(const Fighter& fighter) const {
  Init(FighterLook(fighter).Head(), fighter.Name);
  // The plain overload has just hidden the icon, so a reused head does not keep an earlier
  // fighter's element.
  if (fighter.Element <= 0) return;
  Img_Wuxing.SetActive(true);
  Img_Wuxing.SetSprite(FighterLook::ElementIcon(fighter.Element));
}

void FighterHead::Init(std::string_view head, std::string_view name) const {
  Img_People.SetSprite(head);
  Text_Name.SetText(name);
  Img_Wuxing.SetActive(false);
  SetGrey(false);
}

void FighterHead::SetGrey(bool grey) const {
  Img_People.SetGrey(grey);
  Img_Frame.SetGrey(grey);
}

void ShowVerdict(const Image& stamp, bool won) {
  stamp.SetActive(true);
  MyImage(stamp).ChangeSprite(won ? 0 : 1);
  stamp.SetGrey(!won);
}

Tween StampVerdict(const Image& stamp, bool won) {
  constexpr float kStartScale = 3;
  constexpr float kSeconds = 0.5f;
  // The stamp shrinks from three times its size to its own: a share of 0.5 gives scale 2.
  return Tween::To(
      stamp.Life(), kSeconds, [stamp](float share) { stamp.SetScale(Lerp(kStartScale, 1, share)); },
      [stamp, won] { ShowVerdict(stamp, won); });
}

}  // namespace wuguan
