/*
 * Fills a disciple's card and makes a tap open that disciple's screen. Init can run again on the
 * same card for another disciple, as it sets every part anew.
 */
#include "disciples/widgets/Ept_Disciple.h"

#include "disciples/roster/Disciple.h"
#include "disciples/screens/DiscipleInformationPanel.h"
#include "frame/kit/Language.h"
#include "persistence/records/ListEdits.h"
#include "progress/reddots/Ept_RedPoint.h"

namespace wuguan {

void Ept_Disciple::Init(Disciple& disciple, const std::vector<std::string>& embattled) {
  disciple_ = &disciple;
  shownId_ = disciple.ID();
  Index1 = Contains(embattled, disciple.ID()) ? 1 : 0;
  head_.Init(disciple);
  Text_PinZhi.SetText(ShownCodeWords(disciple.GetPinZhiString()));
  Img_PinZhiFrame.SetSprite(disciple.GetPinZhiSprite());
  Img_Wuxing.SetSprite(disciple.GetXingSprite());
  Text_Lucky.Format(DataEncryptManager::FloatText(disciple.GetLucky()));
  Text_Level.Format(disciple.Level());
  Img_On.SetActive(Index1 == 1);
  Ept_RedPoint::SetMultIDBelow(Self(), disciple.ID());
  // Replaces whatever handler the card had, so an owner with its own must call OnTap after Init.
  OnTap([this] { PanelDock::OpenPanel<DiscipleInformationPanel>({disciple_}); });
}

}  // namespace wuguan
