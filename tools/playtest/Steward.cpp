#include "playtest/Steward.h"

#include "combat/formation/Formation.h"
#include "disciples/recruiting/Recruiting.h"
#include "disciples/roster/Disciple.h"
#include "frame/data/DataManager.h"
#include "frame/data/GameQueries.h"
#include "hall/facilities/CopperPrice.h"
#include "hall/facilities/FacilityShop.h"
#include "hall/manuals/ManualShop.h"
#include "hall/rangers/RangerSystem.h"
#include "hall/scene/GestureSystem.h"
#include "hall/scene/PanelPos.h"
#include "persistence/SaveSystem.h"
#include "tables/facilities/PropertyKungfu.h"
#include "tables/facilities/PropertySheShi.h"
#include "tables/facilities/PropertySheShiCangJingGe.h"
#include "tables/facilities/PropertySheShiSuShe.h"
#include "tables/facilities/PropertySheShiWuGuan.h"
#include "tables/facilities/PropertySheShiZuShiCi.h"
#include "tables/rangers/PropertyXiaKe.h"
#include "tables/tasks/PropertyTask.h"

namespace wuguan {
namespace {

constexpr double kHour = 3600;
constexpr double kVisitSeconds = 600;
// From the start of one visit to the start of the next.
constexpr double kVisitGaps[] = {4 * kHour, 6 * kHour, 14 * kHour};
constexpr double kSecondsBetweenRounds = 3;
// Chores that take the player away from the guests are done in every so many rounds.
constexpr int kRoundsAnErrand = 15;
constexpr double kSecondsToRead = 3;
constexpr int kPressesForAGuest = 3;
constexpr double kSecondsToSpin = 8;
constexpr int kMostTaps = 60;
constexpr int kLongestFightSeconds = 120;

double Now() { return Runtime::Current().Clock().Utc(); }
int Copper() { return DataManager().GetPropertyNum(PropertyPropertyType::TongQian); }
std::vector<Task> StageTasks() { return *SaveSystem().LoadTask().WuGuanTask; }
bool IsOpen(const Task& task) { return task.Data.NowNum < task.Data.TargetNum; }

bool StageAsks(TaskType type) {
  return std::ranges::any_of(StageTasks(),
                             [type](const Task& task) { return task.Data.TaskType == type && IsOpen(task); });
}

template <class Row>
bool CanBuy(const Row& row) {
  return CopperPrice::Of(row).Unlocked() && row.GetCost() <= Copper();
}

// A facility level, and where the build menu shows it. Slots and levels count from 1.
struct Offer {
  int cost;
  std::string_view tab;
  int slot, level;
};

template <class Table>
void AddOffers(std::string_view tab, std::vector<Offer>& offers) {
  int slot = 0;
  for (const auto& chain : Table::Load().GetAllType()) {
    ++slot;
    const auto next = std::ranges::find_if(chain, [](const PropertySheShi* row) {
      return FacilityShop::GetBuildingState(*row) == FacilityShop::State::NotOwned;
    });
    if (next == chain.end() || !CanBuy(**next)) continue;
    offers.push_back({(*next)->GetCost(), tab, slot, static_cast<int>(next - chain.begin()) + 1});
  }
}

}  // namespace

std::string Steward::PlayDay() {
  std::string standing;
  for (const double gap : kVisitGaps) {
    Visit(kVisitSeconds);
    standing = Standing();
    play_.Away(arrived_ + gap - Now());
  }
  return standing;
}

void Steward::Visit(double seconds) {
  using Chore = void (Steward::*)();
  constexpr Chore kChores[] = {&Steward::ServeGuests, &Steward::ClaimStageTasks, &Steward::HireRanger,
                               &Steward::BuyManual, &Steward::BuyFacility};
  constexpr Chore kErrands[] = {&Steward::EmptyBowl,         &Steward::Recruit,
                                &Steward::WelcomeTravellers, &Steward::LevelDisciples,
                                &Steward::FollowPlot,        &Steward::LearnTalent,
                                &Steward::AnswerLetter,      &Steward::ReceiveSpecialGuest,
                                &Steward::TalkToRanger,      &Steward::MeetChallenger,
                                &Steward::GiveRangerAGift,   &Steward::ClimbLadder,
                                &Steward::BreakThrough,      &Steward::LearnSkill,
                                &Steward::WorkForge,         &Steward::TendTemple,
                                &Steward::BuyInsight,        &Steward::ReadInsight,
                                &Steward::Compound};
  const auto run = [this](Chore chore) {
    ReturnToMainHall();
    (this->*chore)();
    play_.CheckFaults();
  };
  arrived_ = Now();
  play_.Enter();
  for (int round = 0; Now() < arrived_ + seconds; ++round) {
    if (round % kRoundsAnErrand == 0) std::ranges::for_each(kErrands, run);
    std::ranges::for_each(kChores, run);
    play_.Wait(kSecondsBetweenRounds);
  }
}

std::string Steward::Standing() {
  std::string line =
      fmt::format("reputation {}, copper {}, power {}, stage {}, plot level {}",
                  DataManager().GetReputation(), Copper(), GameQueries::GetEmbattleDisciplePower(),
                  SaveSystem().LoadTask().WuGuanTaskStage, SaveSystem().LoadFuBen().WuGuanEnemyLever);
  for (const Task& task : StageTasks()) {
    if (!IsOpen(task)) continue;
    line += fmt::format("; {} {}/{}", PropertyTaskManager::Load().Find(task.Data.TaskID)->Task(),
                        task.Data.NowNum, task.Data.TargetNum);
  }
  return line;
}

void Steward::ServeGuests() {
  for (int press = 0; press < kPressesForAGuest; ++press) {
    // At the limit the button offers an advert.
    if (SaveSystem().LoadOthers().NormalGuestNum < OthersSave::kNormalGuestLimit)
      hands_.Tap("Btn_AttractGuest");
  }
  hands_.TapEvery("Btn_LearnKongfu");
  const int before = Copper();
  hands_.TapEvery("Btn_Pile");
  if (!secondsToFirstCoins_ && Copper() > before) secondsToFirstCoins_ = Now() - arrived_;
  hands_.TapEvery("Btn_Litter");
}

void Steward::ClaimStageTasks() {
  const std::vector<Task> tasks = StageTasks();
  const auto due = [](const Task& task) { return task.Data.TaskState == TaskState::Fulfil; };
  if (tasks.empty() || (std::ranges::none_of(tasks, due) && std::ranges::any_of(tasks, IsOpen))) return;
  if (!hands_.Tap("Btn_WuGuanTask")) return;
  for (std::size_t row = 0; row < tasks.size(); ++row) {
    const std::string button = fmt::format("Ept_WuGuanTask:{}/Btn_Get", row + 1);
    if (due(tasks[row]) && hands_.ScrollTo(button)) hands_.Tap(button);
  }
  if (std::ranges::none_of(tasks, IsOpen)) hands_.Tap("Btn_TaskStageReward");
}

void Steward::BuyManual() {
  // The tutorial wants a machine first.
  if (DataManager().GetBuildingStr().empty()) return;
  const auto& manuals = PropertyKungfuManager::Load();
  for (int place = 0; const PropertyKungfu* manual = manuals.At(place); ++place) {
    if (ManualShop::Owned(*manual)) continue;
    const std::string card = fmt::format("Ept_KongfuSell:{}", place + 1);
    if (CanBuy(*manual) && hands_.TapInTurn({"Btn_BuildingMenu", "MenuPanel/Btn_Kongfu"}) &&
        hands_.ScrollTo(card)) {
      hands_.TapInTurn({card, "KongfuDetailPanel/Btn_Buy"});
    }
    return;
  }
}

void Steward::BuyFacility() {
  std::vector<Offer> offers;
  AddOffers<PropertySheShiWuGuanManager>("Btn_MartialClubPanel", offers);
  AddOffers<PropertySheShiSuSheManager>("Btn_TigerHallPanel", offers);
  AddOffers<PropertySheShiZuShiCiManager>("Btn_PatriarchTemplePanel", offers);
  AddOffers<PropertySheShiCangJingGeManager>("Btn_ScriptureLibraryPanel", offers);
  // The copper is saved up while the stage asks for a ranger.
  if (offers.empty() || StageAsks(TaskType::BuyRanger)) return;
  const Offer offer = std::ranges::min(offers, {}, &Offer::cost);
  if (!hands_.TapInTurn({"Btn_BuildingMenu", offer.tab})) return;
  const std::string row = fmt::format("Ept_Building:{}", offer.slot);
  if (!hands_.ScrollTo(row + "/Btn_Building")) return;
  // A folded row begins with the level in use.
  const bool folded = offer.level > 1 && play_.Find(row + "/Btn_More");
  const std::string level = fmt::format("{}/Btn_Building:{}", row, folded ? 2 : offer.level);
  play_.Until(level);
  hands_.TapInTurn({level, "BuildingDetailPanel/Btn_Buy"});
}

void Steward::EmptyBowl() {
  if (DataManager().GetJubaopengMoney().Money == 0) return;
  hands_.TapInTurn({"Btn_TreasureBowl", "JubaopengPanel/Btn_Get"});
}

void Steward::ReceiveSpecialGuest() {
  if (!hands_.Tap("Ept_EventSpecialGuest")) return;
  for (int tap = 0; tap < kMostTaps; ++tap) {
    if (!hands_.Tap("InteractiveGame1Panel/Btn_Do") && !hands_.Tap("InteractiveGame4Panel/Btn_click")) break;
  }
}

void Steward::Recruit() {
  if (Recruiting::Trainees() < Recruiting::TraineesNeeded() || !Recruiting::HasFreeSeat()) return;
  if (!hands_.TapInTurn({"Btn_StoriesAndThings", "Btn_DiscipleTrans", "Btn_DiscipleTest"})) return;
  for (const std::string_view step : {"DiscipleUpdateTipPanel/Btn_Test", "DiscipleTestPanel/Btn_Confirm",
                                      "Ept_Profession", "DiscipleCharacterPanel/Btn_Confirm"}) {
    play_.Until(step);
    hands_.Tap(step);
  }
}

void Steward::LevelDisciples() {
  const std::vector<Disciple*> disciples = DataManager().GetDisciple();
  if (disciples.empty()) return;
  const Formation formation = Formation::InUse();
  const auto neediest = std::ranges::min_element(disciples, {}, [&formation](const Disciple* disciple) {
    return std::pair(!formation.Holds(disciple->ID()), disciple->Level());
  });
  if (!OpenDisciple(**neediest) || !hands_.Tap("Btn_Upgrade")) return;
  const auto experience = [] { return DataManager().GetPropertyNum(PropertyPropertyType::DiZiJingYan); };
  for (int before = -1; before != experience();) {
    before = experience();
    hands_.Tap("Btn_Update");
  }
}

void Steward::FollowPlot() {
  if (std::ssize(DataManager().GetDisciple()) < Formation::InUse().OpenPlaces()) return;
  if (!hands_.TapInTurn({"UIMainPanel/Btn_Right", "Btn_WuGuanEnemy", "DialogueMessengerPanel/Btn_Open"}))
    return;
  play_.Wait(1);
  hands_.Tap("TalkingPanel/Btn_Skip");
  Fight();
}

void Steward::Fight() {
  const Formation formation = Formation::InUse();
  const std::vector<DiscipleData> candidates = formation.Candidates(0);
  const int wanted = std::min<int>(formation.OpenPlaces(), candidates.size());
  const int fielded = GameQueries::GetEmbattleDisciple().size();
  if (fielded < wanted && hands_.Tap("Btn_Embattle")) {
    for (int next = fielded + 1; next <= wanted; ++next)
      hands_.Tap(fmt::format("Ept_SinglePkPeople:{}", next));
    hands_.Tap("EmbattlePanel/Btn_Return");
  }
  if (hands_.Tap("PKTeamPanel/Btn_Start") || hands_.Tap("ZhangMenBattleChoicePanel/Btn_Battle")) WatchFight();
}

void Steward::WatchFight() {
  for (int second = 0; second < kLongestFightSeconds && !play_.Find("PKFinalInbetweeningPanel"); ++second) {
    if (!hands_.Tap("PKPanel/Btn_NextRound")) play_.Wait(1);
  }
  play_.Wait(1);
}

void Steward::LearnTalent() {
  if (!StageAsks(TaskType::TalentGet)) return;
  hands_.TapInTurn({"UIMainPanel/Btn_ZhangMen", "Ept_ZhangMenTalent1", "Btn_Update", "Cells/Ept_Talent",
                    "ZhangMenTalentUpdatePanel/Btn_Update"});
}

void Steward::AnswerLetter() {
  if (!StageAsks(TaskType::ReceiveDiscipleLetter)) return;
  if (!hands_.TapInTurn({"Btn_InsideDoor", "TownPanel/Btn_Letter"})) return;
  if (play_.Find("Ept_LetterDisciple1/Ept_Empty")) {
    hands_.TapInTurn({"Btn_WhiteLetter", "LetterInbetweeningPanel/Btn_Close"});
  }
  if (!hands_.Tap("Ept_LetterDisciple1/Btn_Click")) return;
  for (int tap = 0; tap < kMostTaps && StageAsks(TaskType::ReceiveDiscipleLetter); ++tap) {
    if (!hands_.Tap("Btn_ReplyLetter") && !hands_.Tap("LetterShow")) break;
  }
}

void Steward::WelcomeTravellers() {
  if (DataManager().GetDisciple().empty() || !hands_.Tap("UIMainPanel/Btn_Right")) return;
  for (int place = DataManager().GetDisciple().size(); place > 0; --place) {
    if (!hands_.Tap(fmt::format("YouLiDisciple:{}/Btn_Click", place))) continue;
    if (hands_.Tap("YouLiPanel/Btn_Battle")) {
      Fight();
    } else if (!hands_.Tap("YouLiPanel/Btn_QiYu")) {
      hands_.Tap("YouLiPanel/Btn_Task");
    }
    hands_.BackToHall();
  }
}

void Steward::HireRanger() {
  if (!StageAsks(TaskType::BuyRanger)) return;
  // The menu begins with the ranger who asks for the least reputation.
  const PropertyXiaKe* first = nullptr;
  for (int place = 0; const PropertyXiaKe* ranger = PropertyXiaKeManager::Load().At(place); ++place) {
    if (RangerSystem::Instance().GetRanger(ranger->GetID())) continue;
    if (!first || ranger->GetUnlockHonor() < first->GetUnlockHonor()) first = ranger;
  }
  if (!first || first->GetUnlockCost() > Copper()) return;
  hands_.TapInTurn({"Btn_BuildingMenu", "MenuPanel/Btn_Ranger", "Ept_Ranger/Btn_Buy"});
}

void Steward::GiveRangerAGift() {
  if (!FollowTask(TaskType::RangerGift)) return;
  hands_.TapInTurn({"Btn_Pay", "Btn_Gift"});
  for (const char* gift : {"Ept_Gift1/Button", "Ept_Gift2/Button", "Ept_Gift3/Button", "Ept_Gift4/Button"})
    hands_.Tap(gift);
}

void Steward::ClimbLadder() {
  if (!FollowTask(TaskType::DailyChallenge)) return;
  hands_.TapInTurn({"Btn_Choice", "Ept_DailyChallengeBuff1/Btn_Click"});
  if (hands_.Tap("Btn_Challenge")) Fight();
}

void Steward::TalkToRanger() {
  if (DataManager().GetRangers().empty() || !FollowTask(TaskType::RangerTalk)) return;
  hands_.TapInTurn({"Btn_Pay", "Btn_Conversation"});
  play_.Wait(kSecondsToRead);
  hands_.Tap("Btn_One");
}

void Steward::MeetChallenger() {
  if (!StageAsks(TaskType::WuGuanEventSuccess)) return;
  if (hands_.TapInTurn({"Ept_EventWuGuanEvent", "EventWuGuanEventPanel/Btn_Do"})) WatchFight();
}

void Steward::BreakThrough() {
  if (!StageAsks(TaskType::DiscipleLevelBreak)) return;
  for (const Disciple* disciple : DataManager().GetDisciple()) {
    if (OpenDisciple(*disciple)) hands_.TapInTurn({"Btn_Break", "Btn_Update"});
    hands_.BackToHall();
  }
}

void Steward::LearnSkill() {
  if (!StageAsks(TaskType::DiscipleLearnSkill)) return;
  const Disciple* furthest = std::ranges::max(DataManager().GetDisciple(), {}, &Disciple::Realm);
  if (!OpenDisciple(*furthest) || !hands_.TapInTurn({"Ept_Skill1", "Btn_Learn"})) return;
  play_.Wait(kSecondsToSpin);
  hands_.Tap("SkillGetPanel/Btn_Confirm");
}

void Steward::WorkForge() {
  constexpr TaskType kNeedOre[] = {TaskType::HangUpMine, TaskType::CastEquipment,
                                   TaskType::CompoundEquipment};
  if (std::ranges::none_of(kNeedOre, StageAsks)) return;
  if (!hands_.TapInTurn({"Btn_InsideDoor", "TownPanel/Btn_CastSwordMountain"})) return;
  hands_.BackToHall();
  hands_.TapInTurn({"Btn_cWarehouse", "Btn_Get"});
  hands_.BackToHall();
  hands_.TapInTurn({"Btn_Cast", "Ept_CastGood", "CastPanel/Btn_Cast"});
}

void Steward::TendTemple() {
  if (!StageAsks(TaskType::MakeWine) && !StageAsks(TaskType::LunvaleNiangPray)) return;
  if (!hands_.Tap("UIMainPanel/Btn_Left")) return;
  for (const char* plot : {"Position5", "Position6", "Position7", "Position8"}) {
    hands_.BackToHall();
    hands_.Tap(fmt::format("PatriarchTemplePanel/{}/Img_Gather", plot));
  }
  hands_.BackToHall();
  hands_.TapInTurn({"PatriarchTemplePanel/Position1", "MakeWinePanel/Img_Material", "Btn_MakeWine"});
  hands_.BackToHall();
  hands_.TapInTurn({"PatriarchTemplePanel/Position9", "Btn_AutoChoice", "Btn_Pray"});
}

void Steward::BuyInsight() {
  if (FollowTask(TaskType::BuyZhenYi)) hands_.TapInTurn({"MysteryMenPanel/Btn_Buy", "Btn_Exchange"});
  hands_.BackToHall();
  if (FollowTask(TaskType::DrawZhenYi) && hands_.Tap("Btn_DrawOnce")) play_.Wait(kSecondsToSpin);
}

void Steward::ReadInsight() {
  if (!StageAsks(TaskType::DiscipleLearnZhenYiFinal)) return;
  if (!OpenDisciple(*DataManager().GetDisciple().front())) return;
  if (!hands_.TapInTurn({"Btn_ZhenYis", "Btn_Slot"})) return;
  if (!hands_.Tap("Btn_Read")) hands_.Tap("Ept_ZhenyiChoice");
}

void Steward::Compound() {
  if (!FollowTask(TaskType::CompoundEquipment)) return;
  // The first tap fills the slots.
  hands_.TapInTurn({"EquipmentCompoundPanel/Btn_Compound", "EquipmentCompoundPanel/Btn_Compound"});
}

void Steward::ReturnToMainHall() {
  hands_.BackToHall();
  const auto leave = [this](HallArea area, std::string_view arrow) {
    if (GestureSystem::Instance().CurrentPanel() == area) hands_.Tap(arrow);
  };
  leave(kAreaForge, "UIMainPanel/Btn_Down");
  leave(kAreaTown, "UIMainPanel/Btn_Down");
  leave(kAreaLibrary, "UIMainPanel/Btn_Left");
  leave(kAreaTigerHall, "UIMainPanel/Btn_Up");
  leave(kAreaTemple, "UIMainPanel/Btn_Right");
}

bool Steward::OpenDisciple(const Disciple& disciple) {
  if (!hands_.Tap("Btn_StoriesAndThings")) return false;
  for (int place = 1;; ++place) {
    const std::string card = fmt::format("DiscipleList/Ept_Disciple:{}", place);
    if (!play_.Find(card)) return false;
    if (play_.TextOf(card + "/Text_Name") == disciple.Name()) return hands_.Tap(card);
  }
}

bool Steward::FollowTask(TaskType type) {
  const std::vector<Task> tasks = StageTasks();
  const auto task =
      std::ranges::find_if(tasks, [type](const Task& one) { return one.Data.TaskType == type; });
  if (task == tasks.end() || !IsOpen(*task) || !hands_.Tap("Btn_WuGuanTask")) return false;
  const std::string button = fmt::format("Ept_WuGuanTask:{}/Btn_Get", task - tasks.begin() + 1);
  return hands_.ScrollTo(button) && hands_.Tap(button);
}

}  // namespace wuguan
