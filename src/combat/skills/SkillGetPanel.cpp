/*
 * Runs the roulette for one empty skill slot of a disciple. The drawn cells and the stop belong to
 * the disciple and are reached through Roulette, so closing the panel loses neither. Spin settles
 * and stores the result first; the marker's walk only shows it. Confirm then teaches the skill,
 * while an advert replaces the cells with a new draw.
 */
#include "combat/skills/SkillGetPanel.h"

#include "combat/DiscipleDetail.h"
#include "combat/skills/Ept_SkillGet.h"
#include "disciples/roster/Disciple.h"
#include "frame/data/DataManager.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/PanelDock.h"
#include "online/adverts/ADSystem.h"
#include "persistence/seams/LiveRoster.h"
#include "tables/skills/PropertySkill.h"

namespace wuguan {

namespace {

// The time for each cell of the walk: four cells take 0.6 seconds.
constexpr float kStepSeconds = 0.15f;

}  // namespace

REGISTER_SCREEN(SkillGetPanel);

void SkillGetPanel::ButtonAddListener() {
  Btn_Learn.OnClick([this] { Spin(); });
  OnClick("Btn_Refresh", [this] { RedrawByAdvert(); });
  OnClick("Btn_Confirm", [this] {
    if (!Roulette().Confirm()) return;
    DiscipleDetail::RefreshSkills();
    CloseSelf();
  });
  for (const char* button : {"Btn_Think", "Btn_Back", "Btn_Close"}) OnClick(button, [this] { CloseSelf(); });
}

void SkillGetPanel::OnOpen() {
  ShowCost();
  if (!Data().Disciple) return;
  // Only a slot with no cells gets a draw here, so reopening the panel does not deal new ones.
  if (Roulette().Cells().empty()) Roulette().Draw();
  ShowDraw();
}

// Cells count from 0 and their nodes from 1: cell 0 is Ept_SkillGet1.
Node SkillGetPanel::Cell(int cell) const { return Find("Ept_SkillGet" + std::to_string(cell + 1)); }

void SkillGetPanel::ShowDraw() {
  // A redraw can come in the middle of a walk. The walk is stopped and the button enabled here, so
  // that neither depends on the walk reaching its end.
  walk_.Kill();
  Btn_Learn.SetInteractable(true);
  const std::vector<std::string>& skills = Roulette().Cells();
  for (int cell = 0; cell < SkillRoulette::kCells; ++cell) {
    Cell(cell).Bind<Ept_SkillGet>().Init(cell < std::ssize(skills) ? skills[cell] : "");
  }
  const std::optional<int> stop = Roulette().Position();
  // Without a stop the marker is hidden but keeps its cell, so the next walk still has a place to
  // start from.
  position_ = stop.value_or(position_);
  MoveChoice.SetActive(stop.has_value());
  MoveChoice.SetPosition(Cell(position_).Position());
  ShowChoice(stop);
}

void SkillGetPanel::ShowChoice(std::optional<int> cell) {
  const PropertySkill* skill = cell ? PropertySkillManager::Load().Find(Roulette().Cells()[*cell]) : nullptr;
  Text_Choice.SetText(skill ? FixedText("SkillGetPanel.Choice", skill->Name(), skill->DescriptionShort())
                            : FixedText("SkillGetPanel.Hint"));
  Find("Btn_Confirm").SetActive(cell.has_value());
  Find("Btn_Think").SetActive(cell.has_value());
}

void SkillGetPanel::ShowCost() {
  const int owned = DataManager().GetPropertyNum(PropertyPropertyType::WuXueDian);
  Text_Cost.Format(owned, SkillRoulette::Price());
  Text_Cost.SetColor(GameToolsSystem::CostColorBlack(owned >= SkillRoulette::Price()));
}

void SkillGetPanel::Spin() {
  const std::optional<int> stop = Data().Disciple ? Roulette().Spin() : std::nullopt;
  if (!stop) return;
  ShowCost();
  // Hides the confirm button too, though the stop is already stored, so the result cannot be taken
  // before the marker arrives.
  ShowChoice(std::nullopt);
  Btn_Learn.SetInteractable(false);
  MoveChoice.SetActive(true);

  walk_ = Tween::Sequence(Life());
  for (const int cell : SkillRoulette::Walk(position_, *stop)) {
    walk_.Append(MoveChoice.MoveTo(Cell(cell).Position(), kStepSeconds));
  }
  walk_.OnComplete([this, stop] {
    Btn_Learn.SetInteractable(true);
    ShowChoice(stop);
  });
  // Set at once, but only after Walk has used the old cell as its start.
  position_ = *stop;
}

void SkillGetPanel::RedrawByAdvert() {
  if (!Data().Disciple) return;
  // The advert ends later, when the panel or the disciple may be gone, so the callback keeps only
  // the id and the slot and looks both up again. A slot filled in the meantime is left alone.
  const auto redraw = [id = Data().Disciple->ID(), slot = Data().Index - 1] {
    Disciple* disciple = LiveRoster::FindDisciple(id);
    if (!disciple || !disciple->GetData().Skills.at(slot).Empty()) return;
    SkillRoulette(*disciple, slot).Draw();
    if (auto* panel = PanelDock::GetOpenPanel<SkillGetPanel>()) panel->ShowDraw();
  };
  ADSystem::PlayAd(redraw, AdPosition::SkillGet);
}

}  // namespace wuguan
