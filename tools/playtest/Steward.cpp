#include "playtest/Steward.h"

#include "combat/equipment/EquipmentForge.h"
#include "combat/equipment/Wardrobe.h"
#include "combat/forge/Casting.h"
#include "combat/forge/DigGame.h"
#include "combat/formation/Formation.h"
#include "combat/insight/ZhenyiQueue.h"
#include "combat/insight/ZhenyiShop.h"
#include "combat/ladder/DailyLadder.h"
#include "combat/skills/SkillRoulette.h"
#include "combat/skills/SkillTraining.h"
#include "disciples/recruiting/Recruiting.h"
#include "disciples/roster/Disciple.h"
#include "frame/data/DataManager.h"
#include "frame/data/GameQueries.h"
#include "hall/facilities/CopperPrice.h"
#include "hall/facilities/FacilityShop.h"
#include "hall/manuals/ManualShop.h"
#include "hall/rangers/IRanger.h"
#include "hall/rangers/RangerSystem.h"
#include "hall/scene/GestureSystem.h"
#include "hall/scene/PanelPos.h"
#include "hall/visitors/SmallGames.h"
#include "persistence/SaveSystem.h"
#include "progress/pass/ZhanLing.h"
#include "tables/equipment/PropertyEquipment.h"
#include "tables/equipment/PropertyEquipmentFrom.h"
#include "tables/facilities/PropertyKungfu.h"
#include "tables/facilities/PropertySheShi.h"
#include "tables/facilities/PropertySheShiCangJingGe.h"
#include "tables/facilities/PropertySheShiSuShe.h"
#include "tables/facilities/PropertySheShiWuGuan.h"
#include "tables/facilities/PropertySheShiZuShiCi.h"
#include "tables/insight/PropertyZhenYiShop.h"
#include "tables/rangers/PropertyXiaKe.h"
#include "tables/skills/PropertySkillTalentLevel.h"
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
constexpr int kMostBouts = 30;
constexpr double kSecondsToChase = 4;
constexpr std::size_t kSparesKept = 12;
constexpr int kMostCompounds = 6;
constexpr std::size_t kMostCasting = 2;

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

// Those on sale now, and only those that can be paid for when `affordable`.
template <class Table>
void AddOffers(std::string_view tab, std::vector<Offer>& offers, bool affordable = true) {
  int slot = 0;
  for (const auto& chain : Table::Load().GetAllType()) {
    ++slot;
    const auto next = std::ranges::find_if(chain, [](const PropertySheShi* row) {
      return FacilityShop::GetBuildingState(*row) == FacilityShop::State::NotOwned;
    });
    if (next == chain.end() || !CopperPrice::Of(**next).Unlocked() || (affordable && !CanBuy(**next)))
      continue;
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
  constexpr Chore kChores[] = {&Steward::ServeGuests,         &Steward::ClaimStageTasks,
                               &Steward::ReceiveSpecialGuest, &Steward::MeetChallenger,
                               &Steward::HireRanger,          &Steward::BuyManual,
                               &Steward::BuyFacility};
  constexpr Chore kErrands[] = {&Steward::EmptyBowl,
                                &Steward::PayRangers,
                                &Steward::Recruit,
                                &Steward::WelcomeTravellers,
                                &Steward::LevelDisciples,
                                &Steward::FollowPlot,
                                &Steward::LearnTalent,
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
  // Each guest stays until his game is played out, and the next comes only after him; the pedlar and the
  // guest who offers an advert leave when they are closed.
  if (!hands_.Tap("Ept_EventSpecialGuest")) return;
  for (int tap = 0; tap < kMostTaps; ++tap) {
    const bool spin = PrizeWheel::SpinsLeft() > 0 &&
                      DataManager().GetPropertyNum(PropertyPropertyType::YuanBao) >= PrizeWheel::kPrice;
    const bool buy = Pedlar::PurchasesLeft() > 0 && Copper() - Reserve() >= Pedlar::kPrice;
    // The smallest stake, out of the copper that the facilities leave; a tie goes to the hall.
    const bool wager = DiceWager::TurnsLeft() > 0 && Copper() - Reserve() >= DiceWager::RaiseAmount();
    if (wager && hands_.TapInTurn({"InteractiveGame2Panel/Btn_AddMoney", "InteractiveGame2Panel/Btn_Do"})) {
      play_.Wait(kSecondsToRead);
    } else if (spin && hands_.Tap("InteractiveGame3Panel/Btn_Draw")) {
      play_.Wait(kSecondsToSpin);
    } else if (!hands_.Tap("InteractiveGame1Panel/Btn_Do") &&
               !hands_.Tap("InteractiveGame4Panel/Btn_click") &&
               !(buy && hands_.Tap("InteractiveGame6Panel/Btn_Buy"))) {
      break;
    }
    hands_.Tap("RewardDetailPanel/Btn_Take");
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

void Steward::FillFormation() {
  const Formation formation = Formation::InUse();
  const std::vector<DiscipleData> candidates = formation.Candidates(0);
  const int wanted = std::min<int>(formation.OpenPlaces(), candidates.size());
  const int fielded = GameQueries::GetEmbattleDisciple().size();
  if (fielded < wanted && hands_.Tap("Btn_Embattle")) {
    for (int next = fielded + 1; next <= wanted; ++next)
      hands_.Tap(fmt::format("Ept_SinglePkPeople:{}", next));
    hands_.Tap("EmbattlePanel/Btn_Return");
  }
}

void Steward::Fight() {
  FillFormation();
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
  // The menu lists those not hired yet, by the reputation that they ask for.
  std::vector<const PropertyXiaKe*> unhired;
  for (int place = 0; const PropertyXiaKe* ranger = PropertyXiaKeManager::Load().At(place); ++place) {
    if (!RangerSystem::Instance().GetRanger(ranger->GetID())) unhired.push_back(ranger);
  }
  std::ranges::stable_sort(unhired, {}, &PropertyXiaKe::GetUnlockHonor);
  const auto wanted = [&]() -> std::ptrdiff_t {
    if (unhired.empty()) return -1;
    if (StageAsks(TaskType::BuyRanger)) return 0;
    // The dig game needs its digger.
    if (StageAsks(TaskType::MineGame)) {
      const auto digger = std::ranges::find_if(unhired, [](const PropertyXiaKe* ranger) {
        return ranger->GetID() == static_cast<int>(RangerId::HuZhenHai);
      });
      if (digger != unhired.end()) return digger - unhired.begin();
    }
    // Unasked, a ranger is hired with what the facilities on sale leave.
    const PropertyXiaKe& first = *unhired.front();
    const bool spare = first.GetUnlockHonor() <= DataManager().GetReputation() &&
                       first.GetUnlockCost() <= Copper() - Reserve();
    return spare ? 0 : -1;
  }();
  if (wanted < 0 || unhired[wanted]->GetUnlockCost() > Copper()) return;
  const std::string card = fmt::format("Ept_Ranger:{}/Btn_Buy", wanted + 1);
  if (hands_.TapInTurn({"Btn_BuildingMenu", "MenuPanel/Btn_Ranger"}) && hands_.ScrollTo(card))
    hands_.Tap(card);
}

void Steward::PayRangers() {
  for (const IRanger* ranger : DataManager().GetRangers()) {
    if (ranger->Data().PaidSalary || ranger->GetSalary(false) > Copper()) continue;
    // Rangers wait for their day's pay in the tiger hall, and do nothing until they have it.
    ReturnToMainHall();
    const std::string walker = fmt::format("Ranger{}/Btn_Click", ranger->GetPropertyXiaKe().GetID());
    if (hands_.TapInTurn({"UIMainPanel/Btn_Down", walker})) hands_.Tap("RangerDetailPanel/Btn_Pay");
  }
}

void Steward::GiveRangerAGift() {
  if (!FollowTask(TaskType::RangerGift)) return;
  hands_.TapInTurn({"Btn_Pay", "Btn_Gift"});
  for (const char* gift : {"Ept_Gift1/Button", "Ept_Gift2/Button", "Ept_Gift3/Button", "Ept_Gift4/Button"})
    hands_.Tap(gift);
}

void Steward::ClimbLadder() {
  // Only a lost bout costs a token, so the climb goes on until the tokens or the levels run out.
  // The ladder opens only for a full formation, which the disciples' roster fills.
  if (!GameQueries::EmbattleFullDisciple() && DailyLadder::Tokens() > 0 && !DailyLadder::Cleared() &&
      hands_.TapInTurn({"Btn_StoriesAndThings", "StoriesAndThingsPanel/Btn_Disciples"})) {
    FillFormation();
    ReturnToMainHall();
  }
  for (int bout = 0; bout < kMostBouts && !DailyLadder::ChallengeRefusal(); ++bout) {
    ReturnToMainHall();
    if (!hands_.TapInTurn({"Btn_InsideDoor", "TownPanel/Btn_DailyChallenge"})) return;
    // The ladder wants every place of the formation taken.
    FillFormation();
    if (!hands_.Tap("DailyChallengePanel/Btn_Challenge")) return;
    if (play_.Find("DailyChallengeBuffPanel")) {
      hands_.TapInTurn({"Ept_DailyChallengeBuff1/Btn_Click", "DailyChallengeBuffPanel/Btn_Choice"});
      continue;
    }
    WatchFight();
  }
  if (DailyLadder::Cleared() && !DailyLadder::FinalRewardClaimed()) {
    ReturnToMainHall();
    hands_.TapInTurn({"Btn_InsideDoor", "TownPanel/Btn_DailyChallenge", "DailyChallengePanel/Btn_Reward",
                      "DailyChallengeRewardPanel/Btn_Reward"});
  }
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

void Steward::TrainDisciples() {
  const Formation formation = Formation::InUse();
  for (Disciple* disciple : DataManager().GetDisciple()) {
    if (!formation.Holds(disciple->ID())) continue;
    BreakThrough(*disciple);
    Dress(*disciple);
    for (int slot = 0; slot < GameQueries::GetSkillPositionNum(disciple->Realm()); ++slot)
      TrainSkill(*disciple, slot);
  }
}

void Steward::BreakThrough(const Disciple& disciple) {
  ReturnToMainHall();
  if (OpenDisciple(disciple) && play_.Find("Btn_Break/Img_RedPoint"))
    hands_.TapInTurn({"Btn_Break", "JingJieUpdatePanel/Btn_Update"});
}

void Steward::Dress(Disciple& disciple) {
  constexpr std::pair<std::string_view, EquipmentType> kSlots[] = {{"Btn_Weapon", EquipmentType::WuQi},
                                                                   {"Btn_Clothe", EquipmentType::YiFu},
                                                                   {"Btn_Shoe", EquipmentType::XieZi}};
  for (const auto& [button, slot] : kSlots) {
    // The list offers the strongest first, the other disciples' pieces among them.
    const std::vector<Equipment> candidates = Wardrobe(disciple).Candidates(slot);
    const auto spare = std::ranges::find_if(candidates, [](const Equipment& piece) { return !piece.Wearer; });
    const PropertyEquipmentType worn = disciple.GetEquipment(slot);
    if (spare == candidates.end() || (!worn.Empty() && Wardrobe::Power(spare->Type) <= Wardrobe::Power(worn)))
      continue;
    ReturnToMainHall();
    const std::string wear =
        fmt::format("ChangeEquipmentPanel/Content/Btn_Wear:{}", spare - candidates.begin() + 1);
    if (OpenDisciple(disciple) && hands_.Tap(button) && hands_.ScrollTo(wear)) hands_.Tap(wear);
  }
}

void Steward::TrainSkill(Disciple& disciple, int slot) {
  const int points = DataManager().GetPropertyNum(PropertyPropertyType::WuXueDian);
  const SkillTraining training(disciple, slot);
  const PropertySkillTalentLevel* next = training.Learnt() ? training.NextLevel() : nullptr;
  if (training.Learnt() ? !next || next->GetLevelUpCostSkill() > points : SkillRoulette::Price() > points)
    return;
  ReturnToMainHall();
  if (!OpenDisciple(disciple) || !hands_.Tap(fmt::format("Ept_Skill{}", slot + 1))) return;
  if (training.Learnt()) {
    hands_.Tap("SkillUpdatePanel/Btn_Upgrade");
    return;
  }
  if (!hands_.Tap("SkillGetPanel/Btn_Learn")) return;
  play_.Wait(kSecondsToSpin);
  hands_.Tap("SkillGetPanel/Btn_Confirm");
}

void Steward::LearnSkill() {
  if (!StageAsks(TaskType::DiscipleLearnSkill)) return;
  // With every open slot filled, a skill is forgotten to make room for a new one.
  const Disciple* furthest = std::ranges::max(DataManager().GetDisciple(), {}, &Disciple::Realm);
  if (!OpenDisciple(*furthest) || !hands_.Tap("Ept_Skill1")) return;
  if (hands_.Tap("SkillUpdatePanel/Btn_Forget")) {
    hands_.BackToHall();
    if (!OpenDisciple(*furthest) || !hands_.Tap("Ept_Skill1")) return;
  }
  if (!hands_.Tap("SkillGetPanel/Btn_Learn")) return;
  play_.Wait(kSecondsToSpin);
  hands_.Tap("SkillGetPanel/Btn_Confirm");
}

void Steward::ClaimPass() {
  using Period = ZhanLing::Period;
  const auto due = [](Period period) {
    const std::vector<Task> tasks = ZhanLing::Tasks(period);
    const std::vector<ZhanLing::Chest> chests = ZhanLing::Chests(period);
    return (!tasks.empty() && tasks.front().Data.TaskState == TaskState::Fulfil) ||
           std::ranges::any_of(chests, [period](const ZhanLing::Chest& chest) {
             return !chest.Opened && ZhanLing::Points(period) >= chest.JiFen;
           });
  };
  const TaskSave save = SaveSystem().LoadTask();
  const int reached = ZhanLing::Progress().Level;
  const auto levelDue = [&save](int level) {
    return level >= std::ssize(save.ZhanLingReward1) || !save.ZhanLingReward1[level];
  };
  std::vector<int> levels;
  for (int level = 0; level < reached; ++level) {
    if (levelDue(level)) levels.push_back(level);
  }
  if (!due(Period::Daily) && !due(Period::Weekly) && levels.empty()) return;
  if (!hands_.Tap("UIMainPanel/Btn_ZhanLing")) return;
  for (const auto& [tab, page, period] :
       {std::tuple("Btn_Daily", "ZhanLingDailyTaskPanel", Period::Daily),
        std::tuple("Btn_Weekly", "ZhanLingWeeklyTaskPanel", Period::Weekly)}) {
    if (!hands_.Tap(fmt::format("ZhanLingPanel/{}", tab))) continue;
    // The claimable tasks come first.
    for (int task = 0;
         task < kMostTaps && ZhanLing::Tasks(period).front().Data.TaskState == TaskState::Fulfil; ++task) {
      if (!hands_.Tap(fmt::format("{}/Trans_List/Btn_Get", page))) break;
      hands_.Tap("RewardDetailPanel/Btn_Take");
    }
    const std::vector<ZhanLing::Chest> chests = ZhanLing::Chests(period);
    for (std::size_t chest = 0; chest < chests.size(); ++chest) {
      if (chests[chest].Opened || ZhanLing::Points(period) < chests[chest].JiFen) continue;
      hands_.TapInTurn(
          {fmt::format("{}/Btn_Treasure:{}", page, chest + 1), "ZhanLingRewardDetailPanel/Btn_Get"});
      hands_.Tap("RewardDetailPanel/Btn_Take");
    }
  }
  if (levels.empty() || !hands_.Tap("ZhanLingPanel/Btn_Levels")) return;
  for (const int level : levels) {
    // The levels reached come before the offer of the next.
    const std::string button = fmt::format("BuyZhanLingPanel/Btn_Get:{}", level + 1);
    if (hands_.ScrollTo(button)) hands_.Tap(button);
    hands_.Tap("RewardDetailPanel/Btn_Take");
  }
}

void Steward::Chase() {
  if (DataManager().GetPropertyNum(PropertyPropertyType::XingXiaLing) == 0 ||
      !hands_.Tap("UIMainPanel/Btn_Chivalric"))
    return;
  for (int chase = 0;
       chase < kMostTaps && DataManager().GetPropertyNum(PropertyPropertyType::XingXiaLing) > 0; ++chase) {
    if (!hands_.Tap("ChivalricPanel/ChaseEvent")) break;
    play_.Wait(kSecondsToChase);
  }
  play_.Wait(kSecondsToChase);
}

void Steward::Dig() {
  if (DigGame::DigsLeft() == 0 || !hands_.TapInTurn({"Btn_InsideDoor", "TownPanel/Btn_CastSwordMountain"}))
    return;
  if (!hands_.Tap("Btn_MineGame") && !hands_.Tap("Btn_GoldenMiner")) return;
  for (int dig = 0; dig < kMostTaps && DigGame::DigsLeft() > 0; ++dig) {
    if (hands_.TapInTurn({"MineGamePanel/Btn_Portal", "Btn_NextLevel"})) continue;
    const std::vector<MineGameGridType> field = DigGame::Field();
    const auto soil = std::ranges::find_if(field, [](const MineGameGridType& cell) { return !cell.Got; });
    if (soil == field.end() ||
        !hands_.Tap(fmt::format("Ept_Game/Ept_MineGameGrid:{}/Btn_Click", soil - field.begin() + 1)))
      break;
    hands_.Tap("RewardDetailPanel/Btn_Take");
  }
}

void Steward::WorkForge() {
  if (!hands_.TapInTurn({"Btn_InsideDoor", "TownPanel/Btn_CastSwordMountain"})) return;
  if (hands_.Tap("Btn_cWarehouse")) hands_.Tap("MineHangUpPanel/Btn_Get");
  hands_.BackToHall();
  // A piece or two at a time, and only one that someone in the formation would wear.
  if (Casting::Queue().size() >= kMostCasting) return;
  const PropertyEquipment* piece = PieceToCast();
  if (piece && hands_.Tap("Btn_Cast") && hands_.TapCard("Trans_CastGoodList", "Ept_CastGood", piece->Name()))
    hands_.Tap("CastPanel/Btn_Cast");
}

const PropertyEquipment* Steward::PieceToCast() {
  const Formation formation = Formation::InUse();
  const std::vector<Disciple*> disciples = DataManager().GetDisciple();
  // What the weakest of the formation wears in the slot, or -1 for an empty slot.
  const auto weakest = [&](EquipmentType slot) {
    int least = std::numeric_limits<int>::max();
    for (const Disciple* disciple : disciples) {
      if (!formation.Holds(disciple->ID())) continue;
      const PropertyEquipmentType worn = disciple->GetEquipment(slot);
      least = std::min(least, worn.Empty() ? -1 : Wardrobe::Power(worn));
    }
    for (const PropertyEquipmentType& spare : DataManager().GetEquipment(slot))
      least = std::max(least, Wardrobe::Power(spare));
    return least;
  };
  const std::vector<std::string>& pieces = PropertyEquipmentFromManager::Load().GetEquipmentList();
  const auto affordable = [](const std::string& id) {
    return DataManager().PropertyEnough(Casting::Recipe(id));
  };
  // Three equal pieces make a better one, and the first in the list is the quickest to make.
  if (StageAsks(TaskType::CompoundEquipment)) {
    const auto first = std::ranges::find_if(pieces, affordable);
    return first == pieces.end() ? nullptr : PropertyEquipmentManager::Load().Find(*first);
  }
  const PropertyEquipment* best = nullptr;
  // For the stage's sake any piece will do.
  int bestGain = StageAsks(TaskType::CastEquipment) ? std::numeric_limits<int>::min() : 0;
  for (int place = 0; place < std::ssize(pieces); ++place) {
    const PropertyEquipment* row = PropertyEquipmentManager::Load().Find(pieces[place]);
    if (!row || !affordable(pieces[place])) continue;
    const auto slot = static_cast<EquipmentType>(row->GetType());
    const int gain = row->GetWai() + row->GetNei() + row->GetQing() - weakest(slot);
    if (gain > bestGain) {
      best = row;
      bestGain = gain;
    }
  }
  return best;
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
  hands_.BackToHall();
  // Cards are where the copper goes that the facilities leave.
  const auto offers = ZhenyiShop::Offers();
  const auto dearest = [&offers] {
    int best = -1;
    for (int place = 0; place < std::min<int>(std::ssize(offers), ZhenyiShop::kOffers); ++place) {
      const PropertyZhenYiShop* offer = offers[place];
      // The stall is priced in copper.
      if (offer->GetCost() > Copper() - Reserve()) continue;
      if (best < 0 || offer->GetCost() > offers[best]->GetCost()) best = place;
    }
    return best;
  };
  const int place = dearest();
  if (place < 0 || !hands_.TapInTurn({"Btn_InsideDoor", "TownPanel/Btn_MysteryMen"})) return;
  const std::string card = fmt::format("MysteryMenPanel/Shelves/Btn_Buy:{}", place + 1);
  if (hands_.ScrollTo(card)) hands_.TapInTurn({card, "ZhenYiExchangePanel/Btn_Exchange"});
}

void Steward::ReadInsight() {
  const Formation formation = Formation::InUse();
  for (Disciple* disciple : DataManager().GetDisciple()) {
    if (!formation.Holds(disciple->ID())) continue;
    const ZhenyiQueue queue(*disciple);
    for (int slot = 0; slot < ZhenyiQueue::OpenSlots(); ++slot) {
      const ZhenyiLearnType state = queue.StateOf(slot);
      const bool owned = !DataManager().GetZhenyis().empty();
      if (state != ZhenyiLearnType::Finish && !(state == ZhenyiLearnType::Add && owned)) continue;
      ReturnToMainHall();
      if (!OpenDisciple(*disciple) ||
          !hands_.TapInTurn({"Btn_ZhenYis", fmt::format("ZhenyiPanel/Btn_Slot:{}", slot + 1)}))
        break;
      if (!hands_.Tap("ZhenyiLearnPanel/Btn_Read")) hands_.Tap("AddZhenyiLearnPanel/Ept_ZhenyiChoice");
    }
  }
}

int Steward::Reserve() {
  std::vector<Offer> offers;
  AddOffers<PropertySheShiWuGuanManager>("", offers, false);
  AddOffers<PropertySheShiSuSheManager>("", offers, false);
  AddOffers<PropertySheShiZuShiCiManager>("", offers, false);
  AddOffers<PropertySheShiCangJingGeManager>("", offers, false);
  return offers.empty() ? 0 : std::ranges::min(offers, {}, &Offer::cost).cost;
}

void Steward::Compound() {
  const auto spares = [] {
    std::size_t count = 0;
    for (const EquipmentType slot : {EquipmentType::WuQi, EquipmentType::YiFu, EquipmentType::XieZi})
      count += DataManager().GetEquipment(slot).size();
    return count;
  };
  // The furnace takes nothing more once the bag and the queue fill the bag's room.
  const auto bagFull = [] {
    return std::ssize(DataManager().GetEquipment()) + std::ssize(Casting::Queue()) >=
           SaveSystem().LoadMine().CompoundCapacity;
  };
  // The bag is small, and three old pieces make a better one.
  if (!StageAsks(TaskType::CompoundEquipment) && spares() < kSparesKept && !bagFull()) return;
  if (!hands_.TapInTurn({"Btn_InsideDoor", "TownPanel/Btn_CastSwordMountain", "Btn_Compound"})) return;
  for (int piece = 0; piece < kMostCompounds; ++piece) {
    // The first tap fills the slots.
    if (!hands_.TapInTurn({"EquipmentCompoundPanel/Btn_Compound", "EquipmentCompoundPanel/Btn_Compound"}))
      break;
    hands_.Tap("RewardDetailPanel/Btn_Take");
  }
  // No three pieces are alike: more room, for ingots earned in play.
  if (bagFull() &&
      DataManager().PropertyEnough(PropertyPropertyType::YuanBao, EquipmentForge::kCapacityPrice))
    hands_.Tap("EquipmentCompoundPanel/Btn_AddCapacity");
}

void Steward::ReturnToMainHall() {
  hands_.BackToHall();
  const auto leave = [this](HallArea area, std::string_view arrow) {
    if (GestureSystem::Instance().CurrentPanel() == area) hands_.Tap(arrow);
  };
  leave(kAreaForge, "UIMainPanel/Btn_Down");
  leave(kAreaTown, "UIMainPanel/Btn_Down");
  leave(kAreaTown, "TownPanel/Btn_MartialClub");
  leave(kAreaLibrary, "UIMainPanel/Btn_Left");
  leave(kAreaTigerHall, "UIMainPanel/Btn_Up");
  leave(kAreaTemple, "UIMainPanel/Btn_Right");
}

bool Steward::OpenDisciple(const Disciple& disciple) {
  if (!hands_.TapInTurn({"Btn_StoriesAndThings", "Btn_Disciples"})) return false;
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
