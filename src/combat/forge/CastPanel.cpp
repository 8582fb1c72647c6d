/*
 * Runs the furnace screen on top of the rules in Casting. Choosing a card calls Select, which
 * shows its recipe and broadcasts CastRecipeClick so that the cards redraw their frames. Casting
 * or cancelling leads to Refresh, which redraws recipe, queue and progress and starts a pass over
 * the cards' material marks. While the panel is open a repeating tween calls RefreshProgress,
 * which also notices when a piece is done.
 */
#include "combat/forge/CastPanel.h"

#include "combat/forge/Casting.h"
#include "frame/data/DataManager.h"
#include "frame/kit/AudioManager.h"
#include "frame/kit/EventCenter.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/Tools.h"
#include "frame/ui/rewards/Ept_Good.h"
#include "frame/ui/rewards/Ept_PropertyGot.h"
#include "persistence/seams/ForgeDisplay.h"
#include "tables/equipment/PropertyEquipment.h"
#include "tables/equipment/PropertyEquipmentFrom.h"

namespace wuguan {
namespace {

void ShowPiece(const Node& cell, const std::string& id) {
  auto& item = cell.Bind<Ept_PropertyGot>();
  item.Init(id);
  item.Text_PropertyNum.SetActive(false);
}

// A piece that can be cast.
class Ept_CastGood : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(const PropertyEquipment* piece) {
    piece_ = piece;
    ShowPiece(Find("Ept_Equipment"), piece->ID());
    RefreshEnough();
    ShowChoice();
    button_.OnClick([piece] { PanelDock::GetPanel<CastPanel>()->Select(*piece); });
    // The card loses its mark only through this event, as Select touches no card itself.
    EventCenter::AddListener(EventType::CastRecipeClick, Life(), [this] { ShowChoice(); });
  }

  void RefreshEnough() const {
    if (piece_) Find("Img_Enough").SetActive(DataManager().PropertyEnough(Casting::Recipe(piece_->ID())));
  }

 private:
  void ShowChoice() const {
    const bool chosen = PanelDock::GetPanel<CastPanel>()->Selected() == piece_;
    Find("Img_Choice").SetActive(chosen);
    button_.SetInteractable(!chosen);
  }

  Button button_ = Self();
  const PropertyEquipment* piece_ = nullptr;
};

// A piece that waits for the furnace.
class Ept_WaitCastGood : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(int position, const std::string& id) const {
    ShowPiece(Find("Ept_Equipment"), id);
    // The position is the index in the saved queue; Refresh rebuilds the rows after a cancel, so
    // later ones get their new positions.
    OnClick("Btn_Delete", [position, id] {
      Casting::Cancel(position, id);
      PanelDock::GetPanel<CastPanel>()->Refresh();
    });
  }
};

}  // namespace

REGISTER_SCREEN(CastPanel);

void CastPanel::Select(const PropertyEquipment& piece) {
  // Set before the broadcast, because the cards compare themselves with Selected().
  propertyEquipment_ = &piece;
  RefreshRecipeList();
  EventCenter::Broadcast(EventType::CastRecipeClick);
}

void CastPanel::Refresh() {
  RefreshRecipeList();
  RefreshCastMakeList();
  RefreshProgress();
  // Starts the marks again from the first card, even if a pass is still under way.
  enoughRefreshIndex_ = 0;
}

void CastPanel::OnInit() { RecycleList = {Trans_CastGoodList.Content(), GoodRecipeList, GoodMakeList}; }

void CastPanel::ButtonAddListener() {
  OnClick("Btn_Cast", [this] { Cast(); });
  OnClick("Btn_CastPlus", [] { GameToolsSystem::Tip(ExcelTextType::ChooseEquipment); });
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

void CastPanel::OnOpen() {
  std::vector<const PropertyEquipment*> pieces;
  for (const std::string& id : PropertyEquipmentFromManager::Load().GetEquipmentList()) {
    // Ids without a row in the equipment table get no card.
    if (const auto* piece = PropertyEquipmentManager::Load().Find(id)) pieces.push_back(piece);
  }
  Trans_CastGoodList.Bind<MoveScrollRect>().Init<Ept_CastGood>(pieces);
  Refresh();
  Tween::Sequence(Life()).Append(After(1, [this] { RefreshProgress(); })).SetLoops(Tween::kForever);
}

void CastPanel::OnClose() { ForgeDisplay::RefreshCastTime(); }

void CastPanel::FixedUpdate() {
  if (!enoughRefreshIndex_) return;
  // One card per step spreads out the checks of recipe against stock: 30 cards take 30 steps, and
  // step 31 finds no card and ends the pass.
  if (const auto* card = Trans_CastGoodList.Content().Child((*enoughRefreshIndex_)++).Get<Ept_CastGood>()) {
    card->RefreshEnough();
  } else {
    enoughRefreshIndex_.reset();
  }
}

void CastPanel::Cast() {
  if (!propertyEquipment_) return;
  if (const auto refusal = Casting::Cast(propertyEquipment_->ID())) return GameToolsSystem::Tip(*refusal);
  // The choice stays after a cast, so another tap queues the same piece again.
  Refresh();
  AudioManager::Instance().PlayEffect("Music_Cast");
}

void CastPanel::RefreshRecipeList() const {
  FactoryManager::RecycleAllChild(GoodRecipeList);
  Find("Text_NoRecipe").SetActive(!propertyEquipment_);
  Button(Find("Btn_Cast")).SetInteractable(propertyEquipment_);
  const MyText time = Find("Text_Duration");
  time.SetActive(propertyEquipment_);
  if (!propertyEquipment_) return;
  time.Format(Tools::TimeStr(propertyEquipment_->GetDuration(), true));
  for (const PropertyType& stack : Casting::Recipe(propertyEquipment_->ID())) {
    FactoryManager::GetTemplateScriptSync<Ept_Good>(GoodRecipeList).Init(stack);
  }
}

void CastPanel::RefreshCastMakeList() const {
  const std::vector<std::string> queue = Casting::Queue();
  FactoryManager::RecycleAllChild(GoodMakeList);
  Ept_Casting.SetActive(!queue.empty());
  Find("Btn_CastPlus").SetActive(queue.empty());
  // The first entry is the piece in the furnace, so with one entry nothing is waiting yet.
  Find("Text_NoQueue").SetActive(queue.size() < 2);
  if (queue.empty()) return ForgeDisplay::RefreshCastTime();
  ShowPiece(Find("Ept_CastingEquipment"), queue.front());
  for (int position = 1; position < std::ssize(queue); ++position) {
    FactoryManager::GetTemplateScriptSync<Ept_WaitCastGood>(GoodMakeList).Init(position, queue[position]);
  }
}

void CastPanel::RefreshProgress() const {
  if (!Ept_Casting.Active()) return;
  auto progress = Casting::Current();
  // RefreshCastMakeList reads Casting::Queue, which delivers due pieces, so the progress has to be
  // read again; it is empty if that was the last one.
  if (!progress || progress->elapsed >= progress->duration) {
    RefreshCastMakeList();
    progress = Casting::Current();
  }
  if (!progress) return;
  Sld_CastProcess.SetShare(progress->elapsed, progress->duration);
  // With a duration of 60 and 45 elapsed this shows 15; the max holds it at 0 if the piece is
  // overdue.
  Text_CastProcess.Format(Tools::TimeStr(std::max(0.0, progress->duration - progress->elapsed), true));
}

}  // namespace wuguan
