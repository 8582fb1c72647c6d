/*
 * Shows one hired ranger at a time, with a carousel over the whole roster and a set of tabs for
 * its pages. OnOpen and the carousel both go through ChangeRanger, which moves the listeners, the
 * red points and the open page to the new ranger. Refresh and ExpRefresh draw from ranger_, so it
 * must be set first.
 */
#include "hall/rangers/RangerDetailPanel.h"

#include <fmt/format.h>

#include "hall/rangers/RangerSystem.h"
#include "progress/reddots/Ept_RedPoint.h"
#include "tables/rangers/PropertyIntamacy.h"
#include "tables/rangers/PropertyXiaKe.h"

namespace wuguan {
namespace {

constexpr float kLockSeconds = 1;

}  // namespace

REGISTER_SCREEN(RangerDetailPanel);

std::optional<ExcelTextType> RangerDetailPanel::Refusal() {
  if (RangerSystem::Instance().GetRangerList().empty()) return ExcelTextType::NoRanger;
  return std::nullopt;
}

void RangerDetailPanel::OnInit() {
  NeedMoneyUI = true;
  // Kept, since the hall's rangers open it one after another.
  DestroyedOnClose = false;
  RecycleList = {Rangers.Content()};
}

void RangerDetailPanel::ButtonAddListener() {
  OnClick("Image_Left", [this] { carousel_.Turn(-1); });
  OnClick("Image_Right", [this] { carousel_.Turn(1); });
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
  carousel_.AfterMove = [this] {
    // The carousel counts from 1, the roster from 0.
    IRanger* ranger = RangerSystem::Instance().GetRangerList().at(carousel_.CurrentIndex() - 1);
    // A move that ends on the same ranger must not throw the player back to the gifts page.
    if (ranger != ranger_) ChangeRanger(*ranger, RangerDetailPanelData::Gifts);
  };
}

void RangerDetailPanel::OnOpen() {
  const std::vector<IRanger*> roster = RangerSystem::Instance().GetRangerList();
  if (roster.empty()) return CloseSelf();
  ChangeRanger(Data().Ranger ? *Data().Ranger : *roster.front(), Data().Panel);

  FactoryManager::RecycleAllChild(Rangers.Content());
  for (const IRanger* ranger : roster) {
    const Node page = FactoryManager::GetTemplateSync("Ept_RangerDetail", {}, Rangers.Content());
    Image(page.Find("Img_Ranger")).SetSprite(fmt::format("LiHui_{}", ranger->GetPropertyXiaKe().GetID()));
  }
  // ChangeRanger has set ranger_ by now, so its place can be looked up: the third ranger is found
  // at 2 and passed as 3.
  carousel_.Init(static_cast<int>(std::ranges::find(roster, ranger_) - roster.begin()) + 1);
  Ept_RangersLock.SetActive(true);
  // The panel is kept between openings, so a delay left from the last one could lift the new lock
  // too early.
  unlock_.Kill();
  unlock_ = Tween::Delay(Life(), kLockSeconds, [this] { OpenRangers(); });
}

void RangerDetailPanel::ChangeRanger(IRanger& ranger, int page) {
  ranger_ = &ranger;
  // The listeners hang on this scope. Renewing it drops those of the ranger shown before, whose
  // signals would otherwise still redraw the screen.
  shown_.Renew();
  ranger.Moved.Listen(shown_.Life(), [this](bool) {
    Refresh();
    // The salary may have fallen due while its page is open.
    if (auto* salary = dynamic_cast<SalaryPanel*>(tabs_.CurrentBuildings())) salary->Refresh();
  });
  ranger.IntimacyGained.Listen(shown_.Life(), [this] {
    ExpRefresh();
    hearts_.PlayAnim();
  });

  // An unpaid ranger opens on its salary page, whatever page was asked for.
  if (!ranger.Data().PaidSalary) page = RangerDetailPanelData::Salary;
  Ept_RedPoint::SetMultIDBelow(Self(), ranger.Data().ID);
  tabs_.CloseAll();
  // Pages count from 1; a number out of range leaves every tab closed.
  if (page >= 1 && page <= std::ssize(pages_)) pages_[page - 1]->OpenPanel();
  Refresh();
}

void RangerDetailPanel::Refresh() {
  Text_RangerName.SetText(ranger_->GetPropertyXiaKe().Name());
  Img_Working.SetSprite(ranger_->OnWorking() ? "img_working" : "img_resting");
  ExpRefresh();
}

void RangerDetailPanel::ExpRefresh() {
  const auto& levels = PropertyIntamacyManager::Load();
  const int level = ranger_->GetLevel();
  // At counts from 0, so At(level) is the row after the present level. At the top there is none,
  // and the last row's goal serves.
  const PropertyIntamacy* next = levels.At(level);
  const int goal = (next ? *next : levels.Rows().back()).GetExp();
  // Points beyond the last goal are cut to it: 350 against 300 shows 300 of 300.
  const int points = std::min(ranger_->Data().Exp, goal);
  Text_Level.Format(level);
  Text_Exp.Format(points, goal);
  Sld_Exp.SetShare(points, goal);
}

}  // namespace wuguan
