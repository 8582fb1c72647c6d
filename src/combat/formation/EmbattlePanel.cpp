/*
 * Edits the formation in use by tap, drag and tab. Changes to the formation go through Edit, which
 * applies a function to it, then redraws the places and the list and tells of the change in power.
 * Formation does the saving, and the element filter touches the list alone. On closing, the open
 * panels that show the team or the roster are refreshed.
 */
#include "combat/formation/EmbattlePanel.h"

#include <functional>

#include "combat/battle/PKTeamPanel.h"
#include "combat/formation/EmbattleBattleEffectDesPanel.h"
#include "combat/formation/Ept_SinglePkPeople.h"
#include "disciples/screens/StoriesAndThingsPanel.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/Tools.h"

namespace wuguan {
namespace {

void SelectTab(const std::vector<Node>& tabs, int selected) {
  for (int i = 0; i < std::ssize(tabs); ++i) Button(tabs[i]).SetInteractable(i != selected);
}

}  // namespace

REGISTER_SCREEN(EmbattlePanel);

void EmbattlePanel::OnInit() {
  PopPanel = false;
  // Kept, since the roster, the ladder and the battles each come back to it.
  DestroyedOnClose = false;
  RecycleList = {Ept_PeopleChoice.Content()};
}

void EmbattlePanel::ButtonAddListener() {
  OnClick("Btn_Return", [this] { CloseSelf(); });
  OnClick("Btn_Effect", [] { PanelDock::OpenPanel<EmbattleBattleEffectDesPanel>(); });
  for (int i = 0; i < std::ssize(formationTabs_); ++i)
    Button(formationTabs_[i]).OnClick([this, i] { ChoiceBattleArray(i + 1); });
  for (int i = 0; i < std::ssize(elementTabs_); ++i)
    Button(elementTabs_[i]).OnClick([this, i] { ChoiceElement(i); });
  array_.OnTap = [this](int place) { Edit([place](Formation& shown) { return shown.Remove(place); }); };
  array_.OnDrop = [this](int from, int to) { Edit([=](Formation& shown) { return shown.Swap(from, to); }); };
}

// Builds the formation from the save again at each open, since the panel is kept and disciples may
// have changed or left in between.
void EmbattlePanel::OnOpen() { ChoiceBattleArray(formation_.Number()); }

void EmbattlePanel::OnClose() {
  if (auto* team = PanelDock::GetOpenPanel<PKTeamPanel>()) team->RefreshMyTeamEmbattle();
  if (auto* hub = PanelDock::GetOpenPanel<StoriesAndThingsPanel>()) hub->Roster.RefreshDisciples();
}

void EmbattlePanel::ChoiceBattleArray(int number) {
  SelectTab(formationTabs_, number - 1);
  element_ = 0;
  Ept_PeopleChoice.SetOffset(0);
  Edit([number](Formation& shown) {
    shown = Formation(number);
    shown.Use();
    // Returning true forces a redraw even when the same formation is loaded again.
    return true;
  });
}

void EmbattlePanel::ChoiceElement(int element) {
  element_ = element;
  Ept_PeopleChoice.SetOffset(0);
  RefreshDisciple();
}

void EmbattlePanel::Edit(const std::function<bool(Formation&)>& edit) {
  // Must be measured before the edit: going from 1000 to 1200 reports 1200 and +200, and an
  // unchanged power reports nothing.
  const int before = PowerOf(formation_.Members());
  if (!edit(formation_)) return;
  array_.Init(formation_);
  RefreshDisciple();
  const int power = PowerOf(formation_.Members());
  if (power != before) GameToolsSystem::PowerTip(power, power - before);
}

void EmbattlePanel::RefreshDisciple() {
  SelectTab(elementTabs_, element_);
  const Node list = Ept_PeopleChoice.Content();
  FactoryManager::RecycleAllChild(list);
  const std::vector<DiscipleData> candidates = formation_.Candidates(element_);
  std::vector<Ept_SinglePkPeople*> cards;
  for (std::size_t i = 0; i < candidates.size(); ++i)
    cards.push_back(&FactoryManager::GetTemplateScriptSync<Ept_SinglePkPeople>(list));
  // Pairs the cards with the candidates by the id that a card showed last, so that the loop below
  // can use one index for both.
  cards = Tools::Rematch(cards, candidates, std::mem_fn(&Ept_SinglePkPeople::ShownId),
                         [](const DiscipleData& disciple) { return disciple.ID; });
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const DiscipleData& disciple = candidates[i];
    // The id is copied, since the list of candidates is gone by the time the card is tapped.
    const auto add = [this, id = disciple.ID] { Edit([&id](Formation& shown) { return shown.Add(id); }); };
    cards[i]->Init(disciple, formation_.Holds(disciple.ID), add);
  }
  Text_Empty.SetActive(candidates.empty());
  // Variant 0 is for an empty roster, 1 for an element that no disciple has.
  Text_Empty.Text(element_ == 0 ? 0 : 1);
}

}  // namespace wuguan
