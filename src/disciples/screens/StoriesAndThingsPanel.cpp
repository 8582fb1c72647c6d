/*
 * Draws the roster as one card for each disciple and opens the hub on the page that its data
 * names. RefreshDisciples rebuilds the list from the roster on every call, so it can be repeated
 * whenever a disciple has changed.
 */
#include "disciples/screens/StoriesAndThingsPanel.h"

#include <functional>

#include "combat/formation/EmbattlePanel.h"
#include "disciples/roster/DiscipleSystem.h"
#include "disciples/widgets/Ept_Disciple.h"
#include "frame/ui/Tools.h"
#include "persistence/SaveSystem.h"

namespace wuguan {

REGISTER_SCREEN(StoriesAndThingsPanel);

void DisciplePanel::Awake() {
  OnClick("Btn_Embattle", [] { PanelDock::OpenPanel<EmbattlePanel>(); });
}

void DisciplePanel::RefreshDisciples() const {
  const Node list = all_.Self().Find("DiscipleList");
  const std::vector<Disciple*> disciples = DiscipleSystem::Instance().GetDisciples();
  const std::vector<std::string> embattled = SaveSystem().DiscipleGetEmbattle();
  FactoryManager::RecycleAllChild(list);
  std::vector<Ept_Disciple*> cards;
  for (std::size_t i = 0; i < disciples.size(); ++i)
    cards.push_back(&FactoryManager::GetTemplateScriptSync<Ept_Disciple>(list));
  // A card from the pool may still carry the disciple it showed last. Matching by id gives a card
  // back to its former disciple where it can, and lines the cards up so that cards[i] goes with
  // disciples[i] below.
  cards = Tools::Rematch(cards, disciples, std::mem_fn(&Ept_Disciple::ShownId),
                         [](const Disciple* disciple) { return disciple->ID(); });
  for (std::size_t i = 0; i < cards.size(); ++i) cards[i]->Init(*disciples[i], embattled);
  Tools::Order<Ept_Disciple>(&Ept_Disciple::Index1, list);
  // Each card in turn goes to the front, which turns the sorted order round: 1, 2, 3 becomes 3, 2,
  // 1.
  for (const Node& card : list.Children()) card.SetAsFirstSibling();
  MyText(Find("Text_PositionNum")).Format(std::ssize(disciples), DiscipleSystem::Seats());
  Find("Img_NoDisciple").SetActive(disciples.empty());
}

void StoriesAndThingsPanel::OnInit() {
  Popup::OnInit();
  DestroyedOnClose = false;
}

void StoriesAndThingsPanel::OnOpen() {
  RecycleList = {Find("DiscipleList")};
  if (Data().Panel == StoriesAndThingsPanelData::kWorld) return World.OpenPanel();
  // Any page number other than kWorld and kConversion ends at the roster.
  Data().Panel == StoriesAndThingsPanelData::kConversion ? Conversion.OpenPanel() : Roster.OpenPanel();
}

}  // namespace wuguan
