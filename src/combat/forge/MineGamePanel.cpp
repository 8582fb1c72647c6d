/*
 * Runs the dig game's screen and the question that leads to the next field. DigGame holds the
 * state and the panel draws it: ShowField lays out the cells, a tap goes to Dig, and Dig spends a
 * dig, animates the cell and sends an icon to the bag through Fly. The next-level panel has
 * DigGame make a new field and then asks the open game panel to redraw.
 */
#include "combat/forge/MineGamePanel.h"

#include "combat/forge/DigGame.h"
#include "combat/forge/Ept_MineGameGrid.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/rewards/Ept_PropertyGot.h"
#include "frame/ui/rewards/RewardDetailPanel.h"
#include "online/adverts/ADSystem.h"

namespace wuguan {
namespace {

constexpr float kTreasureSeconds = 1;
constexpr float kFlySeconds = 0.5f;

}  // namespace

REGISTER_SCREEN(MineGamePanel);
REGISTER_SCREEN(MineGameNextLevelPanel);

void MineGamePanel::ShowField() const {
  FactoryManager::RecycleAllChild(RecycleList);
  int position = 0;
  for (const MineGameGridType& cell : DigGame::Field()) {
    // Cells are made in field order, so the position caught here is both the index into the field
    // and the child index that Dig looks up.
    FactoryManager::GetTemplateScriptSync<Ept_MineGameGrid>(Ept_Game).Init(
        cell, [this, position = position++] { Dig(position); },
        [] { PanelDock::OpenPanel<MineGameNextLevelPanel>(); });
  }
  ShowTip();
}

void MineGamePanel::ShowTip() const {
  const DigGame::Hint hint = DigGame::CurrentHint();
  const bool given = hint.kind != MineGameTipType::Null;
  Text_NoTip.SetActive(!given);
  Text_Tip.SetActive(given);
  if (given) Text_Tip.Text(MakeTextArguments(hint.value), static_cast<int>(hint.kind) - 1);
}

void MineGamePanel::ButtonAddListener() {
  OnClick("Btn_Close", [this] { CloseSelf(); });
  OnClick("Btn_Tip", [] {
    if (DigGame::CurrentHint().kind != MineGameTipType::Null) {
      return GameToolsSystem::Tip(ExcelTextType::OnlyOneTipEveryLevel);
    }
    const auto reveal = [] {
      DigGame::RevealHint();
      // The panel is looked up anew, as it may have been closed while the advert ran.
      if (const auto* panel = PanelDock::GetOpenPanel<MineGamePanel>()) panel->ShowTip();
    };
    ADSystem::PlayAd(reveal, AdPosition::MineGameHint);
  });
}

void MineGamePanel::OnOpen() {
  Text_RemindPower.Format(DigGame::DigsLeft());
  ShowField();
}

void MineGamePanel::Dig(int position) const {
  if (DigGame::Field().at(position).Got) return;
  const auto cell = DigGame::Dig(position);
  if (!cell) return GameToolsSystem::Tip(ExcelTextType::HZHNeedRest);
  Text_RemindPower.Format(DigGame::DigsLeft());
  const Figure digger = Find("Img_Digger");
  digger.Play("attack", false);
  digger.Queue("idle", true);

  const PropertyType stack(cell->MineID, cell->Count);
  const auto& view = *Ept_Game.Child(position).Get<Ept_MineGameGrid>();
  const Tween steps = Tween::Sequence(view.Life()).Append(view.BreakSoil());
  if (cell->IsTreasure) steps.Append(view.RaiseTreasure(kTreasureSeconds));
  steps.AppendCallback([this, stack, from = view.Self()] { Fly(from, stack.PropertyID); });
  // An ore's reward shows at once, while the soil still breaks. A treasure's waits for the soil
  // and then the chest, 0.7 + 1 = 1.7 seconds, so that the chest is seen first.
  if (cell->IsTreasure) {
    steps.AppendCallback([stack] { RewardDetailPanel::Present({stack}); });
  } else {
    RewardDetailPanel::Present({stack}, RewardDetailType::Tip);
  }
}

void MineGamePanel::Fly(const Node& from, const std::string& itemId) const {
  const Image icon = FactoryManager::GetTemplateSync("Ept_MineGameFly", {}, flying_);
  icon.SetSprite(Ept_PropertyGot::GetSprite(itemId));
  icon.SetWorldPosition(from.WorldPosition());
  icon.MoveToWorld(Find("Img_Bag").WorldPosition(), kFlySeconds).OnComplete([icon] {
    FactoryManager::Recycle(icon);
  });
}

void MineGameNextLevelPanel::ButtonAddListener() {
  OnClick("Btn_NextLevel", [this] {
    DigGame::MakeNewGrid();
    if (const auto* game = PanelDock::GetOpenPanel<MineGamePanel>()) game->ShowField();
    CloseSelf();
  });
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

}  // namespace wuguan
