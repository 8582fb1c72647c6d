/*
 * Lays out the day of a simulated player and holds the helpers that its chores share. PlayDay
 * makes the visits and moves the clock from one to the next; Visit enters the game and goes
 * through two lists of chores until its time is up. ReturnToMainHall runs before each chore, so a
 * chore may leave any panel open behind it. Decisions come from saves and tables, while actions go
 * through hands_ and play_.
 */
#include "playtest/Steward.h"

#include "combat/ladder/DailyLadder.h"
#include "disciples/master/ZhangMenSystem.h"
#include "disciples/roster/Disciple.h"
#include "frame/data/GameQueries.h"
#include "hall/manuals/ManualShop.h"
#include "hall/scene/GestureSystem.h"
#include "hall/scene/PanelPos.h"
#include "playtest/StewardKit.h"
#include "tables/facilities/PropertyKungfu.h"
#include "tables/facilities/PropertySheShiCangJingGe.h"
#include "tables/facilities/PropertySheShiSuShe.h"
#include "tables/facilities/PropertySheShiWuGuan.h"
#include "tables/facilities/PropertySheShiZuShiCi.h"
#include "tables/tasks/PropertyTask.h"

namespace wuguan {

using namespace steward;

namespace {

constexpr double kVisitSeconds = 600;
// From the start of one visit to the start of the next.
constexpr double kVisitGaps[] = {4 * kHour, 6 * kHour, 14 * kHour};
constexpr double kSecondsBetweenRounds = 3;
// Chores that take the player away from the guests are done in every so many rounds.
constexpr int kRoundsAnErrand = 15;

}  // namespace

std::string Steward::PlayDay(const std::function<void()>& evening) {
  std::string standing;
  ladderLosses_ = mostLadderLosses_ = 0;
  for (std::size_t visit = 0; visit < std::size(kVisitGaps); ++visit) {
    Visit(kVisitSeconds);
    standing = Standing();
    // Runs after the standing was taken, so what it does is not in the returned text, and before
    // Away, so it finds the game as the last visit left it.
    if (evening && visit + 1 == std::size(kVisitGaps)) evening();
    // The gap counts from arrival, so the length of the visit is taken off: after 10 minutes of a
    // 4-hour gap, 3 hours 50 minutes remain. The gaps of 4, 6 and 14 hours make a full day, so the
    // next one starts at the same hour.
    play_.Away(arrived_ + kVisitGaps[visit] - Now());
  }
  return standing;
}

void Steward::Visit(double seconds) {
  using Chore = void (Steward::*)();
  constexpr Chore kChores[] = {&Steward::ServeGuests,         &Steward::ClaimStageTasks,
                               &Steward::ReceiveSpecialGuest, &Steward::MeetChallenger,
                               &Steward::HireRanger,          &Steward::BuyManual,
                               &Steward::BuyFacility};
  // ReceiveSpecialGuest and MeetChallenger are in both lists, so a round with errands runs them
  // twice.
  constexpr Chore kErrands[] = {&Steward::EmptyBowl,
                                &Steward::PayRangers,
                                &Steward::Recruit,
                                &Steward::WelcomeTravellers,
                                &Steward::LevelDisciples,
                                &Steward::FollowPlot,
                                &Steward::LearnTalents,
                                &Steward::AnswerLetter,
                                &Steward::ReceiveSpecialGuest,
                                &Steward::TalkToRanger,
                                &Steward::MeetChallenger,
                                &Steward::GiveRangerAGift,
                                &Steward::ClimbLadder,
                                &Steward::LearnSkill,
                                &Steward::WorkForge,
                                &Steward::TendTemple,
                                &Steward::BuyInsight,
                                &Steward::ReadInsight,
                                &Steward::Compound,
                                &Steward::TrainDisciples,
                                &Steward::ClaimPass,
                                &Steward::Chase,
                                &Steward::Dig};
  const auto run = [this](Chore chore) {
    ReturnToMainHall();
    (this->*chore)();
    play_.CheckFaults();
  };
  // Taken before Enter, so the time spent on the way into the hall is part of the visit.
  arrived_ = Now();
  play_.Enter();
  // The time is looked at only between rounds, so a visit runs over by whatever its last round
  // still needs.
  for (int round = 0; Now() < arrived_ + seconds; ++round) {
    // Round 0 qualifies, so a visit opens with the errands and repeats them in rounds 15, 30 and
    // so on.
    if (round % kRoundsAnErrand == 0) std::ranges::for_each(kErrands, run);
    std::ranges::for_each(kChores, run);
    play_.Wait(kSecondsBetweenRounds);
  }
}

std::string Steward::Standing() const {
  std::string line = fmt::format(
      "reputation {}, copper {}, ingots {}, power {}, stage {}, plot level {}, ladder {} with {} tokens "
      "and {} lost in a row at most, manuals {}, talent points {}",
      DataManager().GetReputation(), Copper(), Ingots(), GameQueries::GetEmbattleDisciplePower(),
      SaveSystem().LoadTask().WuGuanTaskStage, SaveSystem().LoadFuBen().WuGuanEnemyLever,
      DailyLadder::Level(), DailyLadder::Tokens(), mostLadderLosses_, DataManager().GetAllKongfu().size(),
      ZhangMenSystem().GetRemindedTalentPoint());
  for (const Task& task : StageTasks()) {
    if (!IsOpen(task)) continue;
    line += fmt::format("; {} {}/{}", PropertyTaskManager::Load().Find(task.Data.TaskID)->Task(),
                        task.Data.NowNum, task.Data.TargetNum);
  }
  return line;
}

int Steward::Reserve() {
  std::vector<Offer> offers;
  AddOffers<PropertySheShiWuGuanManager>("", offers, false);
  AddOffers<PropertySheShiSuSheManager>("", offers, false);
  AddOffers<PropertySheShiZuShiCiManager>("", offers, false);
  AddOffers<PropertySheShiCangJingGeManager>("", offers, false);
  // Zero stands for having no facility left to buy, which is why the manual's price below replaces
  // it instead of being compared with it. Facilities at 500 and 300 with a manual at 400 give 300;
  // the manual alone gives 400; neither gives 0.
  int reserve = offers.empty() ? 0 : std::ranges::min(offers, {}, &Offer::cost).cost;
  // And for the next manual, which is dearer than a card.
  for (int place = 0; const PropertyKungfu* manual = PropertyKungfuManager::Load().At(place); ++place) {
    // The first manual in table order that is unlocked and not yet owned counts, even if a later
    // one is cheaper.
    if (ManualShop::Owned(*manual) || !CopperPrice::Of(*manual).Unlocked()) continue;
    reserve = offers.empty() ? manual->GetCost() : std::min(reserve, manual->GetCost());
    break;
  }
  return reserve;
}

void Steward::ReturnToMainHall() {
  // Panels are closed first, because the arrows used below belong to the hall's own screen.
  hands_.BackToHall();
  const auto leave = [this](HallArea area, std::string_view arrow) {
    // The area is asked for afresh in each call, so if a tap leads into an area that comes later
    // in the list, that area's exit is taken next.
    if (GestureSystem::Instance().CurrentPanel() == area) hands_.Tap(arrow);
  };
  leave(kAreaForge, "UIMainPanel/Btn_Down");
  leave(kAreaTown, "UIMainPanel/Btn_Down");
  // The town is tried twice: if the arrow has not led out of it, the button on its own panel is
  // used.
  leave(kAreaTown, "TownPanel/Btn_MartialClub");
  leave(kAreaLibrary, "UIMainPanel/Btn_Left");
  leave(kAreaTigerHall, "UIMainPanel/Btn_Up");
  leave(kAreaTemple, "UIMainPanel/Btn_Right");
}

bool Steward::OpenDisciple(const Disciple& disciple) {
  if (!hands_.TapInTurn({"Btn_StoriesAndThings", "Btn_Disciples"})) return false;
  for (int place = 1;; ++place) {
    // Places start at 1, as Find expects, and the first place without a card ends the search: with
    // 3 cards, place 4 returns false.
    const std::string card = fmt::format("DiscipleList/Ept_Disciple:{}", place);
    if (!play_.Find(card)) return false;
    // The whole text has to equal the name. If two disciples share one, the first card is opened.
    if (play_.TextOf(card + "/Text_Name") == disciple.Name()) return hands_.Tap(card);
  }
}

bool Steward::FollowTask(TaskType type) {
  const std::vector<Task> tasks = StageTasks();
  const auto task =
      std::ranges::find_if(tasks, [type](const Task& one) { return one.Data.TaskType == type; });
  // Only the first task of the type is considered, and the list is not opened unless that task is
  // open.
  if (task == tasks.end() || !IsOpen(*task) || !hands_.Tap("Btn_WuGuanTask")) return false;
  // The position in StageTasks serves as the row on the screen, so both must keep the same order.
  // Index 0 becomes row 1.
  const std::string button = fmt::format("Ept_WuGuanTask:{}/Btn_Get", task - tasks.begin() + 1);
  // A row further down may be out of reach until the list is scrolled, so that comes before the
  // tap.
  return hands_.ScrollTo(button) && hands_.Tap(button);
}

}  // namespace wuguan
