#include "progress/reddots/RedPointConditions.h"

#include <algorithm>
#include <ranges>

#include "disciples/master/ZhangMenSystem.h"
#include "disciples/roster/DiscipleSystem.h"
#include "frame/data/DataManager.h"
#include "frame/data/GameQueries.h"
#include "frame/kit/TimerSystem.h"
#include "hall/rangers/RangerSystem.h"
#include "persistence/SaveSystem.h"
#include "tables/ExcelSystem.h"
#include "tables/disciples/PropertyDiZiKongfuJingJie.h"
#include "tables/disciples/PropertyDiZiKongfuLevel.h"
#include "tables/equipment/PropertyEquipmentFrom.h"
#include "tables/facilities/PropertyKungfu.h"
#include "tables/facilities/PropertySheShiCangJingGe.h"
#include "tables/facilities/PropertySheShiSuShe.h"
#include "tables/facilities/PropertySheShiWuGuan.h"
#include "tables/facilities/PropertySheShiZuShiCi.h"
#include "tables/ladder/PropertyQiecuoLevel.h"
#include "tables/rangers/PropertyIntamacy.h"
#include "tables/rangers/PropertyXiaKe.h"
#include "tables/rangers/PropertyXiakeGift.h"
#include "tables/reputation/PropertyHonorLevel.h"
#include "tables/shop/PropertyZhanLingLevel.h"
#include "tables/skills/PropertyWuXing.h"
#include "tables/tasks/PropertyDailyTaskBox.h"
#include "tables/tasks/PropertyWeeklyTaskBox.h"
#include "tables/temple/PropertyWine.h"

namespace wuguan {
namespace {

using Detail = RedPointTreeDetailType;
using Kind = PropertyPropertyType;
using std::ranges::all_of;
using std::ranges::any_of;

constexpr int kOneDrawPrice = 20;
constexpr int kTenDrawPrice = 180;
constexpr int kPiecesToForge = 3;

int Owned(Kind kind) { return DataManager().GetPropertyNum(kind); }
bool Owns(const std::string& itemId) { return DataManager().GetPropertyNum(itemId) > 0; }

template <class List, class Value>
bool Holds(const List& list, const Value& value) {
  return std::ranges::find(list, value) != list.end();
}

// Tasks and the pass.

bool AnyClaimable(const std::vector<Task>& tasks) {
  return any_of(tasks, [](const Task& task) { return task.Data.TaskState == TaskState::Fulfil; });
}

bool Unclaimed(const std::vector<bool>& claimed, int index) {
  return index >= 0 && index < std::ssize(claimed) && !claimed[index];
}

template <class Chests, Kind kPoints, auto kOpened>
bool ChestReached() {
  const TaskSave save = SaveSystem().LoadTask();
  return any_of(Chests::Load().Rows(), [&](const auto& chest) {
    return Owned(kPoints) >= chest.GetJiFen() && Unclaimed(save.*kOpened, chest.GetID() - 1);
  });
}

bool PassRewardWaits() {
  const int reached = PropertyZhanLingLevelManager::Load().GetLevel(Owned(Kind::ZhanLingJiFen)).Level;
  const TaskSave save = SaveSystem().LoadTask();
  for (int level = 0; level < reached; ++level) {
    if (Unclaimed(save.ZhanLingReward1, level)) return true;
    if (save.BuyZhanLing && Unclaimed(save.ZhanLingReward2, level)) return true;
  }
  return false;
}

bool StageTaskWaits() {
  const std::vector<Task> tasks = *SaveSystem().LoadTask().WuGuanTask;
  const auto claimed = [](const Task& task) { return task.Data.TaskState == TaskState::Got; };
  return !tasks.empty() && (AnyClaimable(tasks) || all_of(tasks, claimed));
}

// The master and the disciples. Slots count from 0.

bool TalentSlotIdle(int slot) {
  const ZhangMenSystem master;
  const std::vector<int>& slots = master.GetZhangMenData().UsingTalents;
  return slot < PropertyHonorLevelManager::Load().GetTalentPosition(Owned(Kind::WuGuanShengWang)) &&
         master.HasIdleTalent() && slot < std::ssize(slots) && slots[slot] == ZhangMenSystem::kEmptySlot;
}

bool TravellerWaits() {
  return any_of(DataManager().GetDisciple(), [](const Disciple* disciple) {
    return disciple->YLState() == Disciple::YouLiState::Waiting;
  });
}

bool TraineesEnough() {
  return SaveSystem().LoadDisciple().FristDiscipleNum >=
         ExcelSystem::GetConstInt(ConstType::Disciple1To2Target);
}

bool CanLevelUp(const Disciple& disciple, int) {
  const auto* level = PropertyDiZiKongfuLevelManager::Load().Find(disciple.Level());
  return level && Owned(Kind::DiZiJingYan) >= level->GetExp();
}

bool CanBreakThrough(const Disciple& disciple, int) {
  const PropertyWuXing* element = disciple.GetWuXing();
  // Realms count from 1, so the present one's number is the position of the next.
  const auto* next = PropertyDiZiKongfuJingJieManager::Load().At(disciple.Realm());
  return element && next &&
         DataManager().PropertyEnough(element->StarUpPropertyID(), next->GetLevelUpCount());
}

bool CanWear(const Disciple& disciple, int slot) {
  const auto kind = static_cast<EquipmentType>(slot);
  return disciple.GetEquipment(kind).Empty() &&
         any_of(SaveSystem().LiveProperty().EquipmentTypes,
                [kind](const auto& piece) { return piece.GetEquipmentType() == kind; });
}

bool CanLearnSkill(const Disciple& disciple, int slot) {
  return slot < GameQueries::GetSkillPositionNum(disciple.Realm()) && disciple.GetData().Skills[slot].Empty();
}

bool InsightSlotWaits(const Disciple& disciple, int slot) {
  if (slot >= SaveSystem().LoadOthers().ZhenYiPosition) return false;
  const std::vector<ZhenyiLearn>& queue = disciple.GetData().ZhenyiLearns;
  if (slot >= std::ssize(queue)) return !DataManager().GetZhenyis().empty();
  const ZhenyiLearnType state = queue[slot].GetZhenyiLearnType();
  return state == ZhenyiLearnType::Finish || state == ZhenyiLearnType::Add;
}

// Rangers.

bool GiftOwned(const RangerData& ranger) {
  return any_of(PropertyXiakeGiftManager::Load().GetXiakeType(ranger.ID),
                [](const PropertyXiakeGift* gift) { return Owns(gift->GiftID()); });
}

bool SalaryDue(const RangerData& ranger) { return !ranger.PaidSalary; }

bool StoryUnread(const RangerData& ranger) {
  const IRanger* live = RangerSystem::Instance().GetRanger(DataEncryptManager::StringToIntDecoder(ranger.ID));
  const int open = live ? PropertyIntamacyManager::Load().GetStoryLevel(live->GetLevel()).StoryLevel : 0;
  return any_of(std::views::iota(1, open + 1),
                [&](int story) { return !Holds(ranger.StoryIngotGet, story); });
}

// The ladder, the forge and the temple.

bool LadderBeaten(const FuBenSave& save) {
  return save.DailyChallengeLever > PropertyQiecuoLevelManager::Load().Count();
}

bool LadderRewardWaits() {
  const FuBenSave save = SaveSystem().LoadFuBen();
  return LadderBeaten(save) && !save.DailyChallengeReward;
}

bool LadderOpen() { return Owned(Kind::QieCuoLing) > 0 && !LadderBeaten(SaveSystem().LoadFuBen()); }

bool HaulWaits() {
  return TimerSystem::GetTime() - SaveSystem().LoadMine().HangUpStartTime > MineSave::kSecondsPerRoll;
}

bool CanCast() {
  const auto& recipes = PropertyEquipmentFromManager::Load();
  return any_of(recipes.GetEquipmentList(), [&](const std::string& piece) {
    std::vector<PropertyType> materials;
    for (const auto* line : recipes.GetEquipmentFromType(piece)) materials.push_back(line->Stack());
    return DataManager().PropertyEnough(materials);
  });
}

bool CanForge() {
  const auto& bag = SaveSystem().LiveProperty().EquipmentTypes;
  return any_of(bag, [&](const auto& piece) { return std::ranges::count(bag, piece) >= kPiecesToForge; });
}

bool DigLeft() {
  return any_of(SaveSystem().LoadRanger().Rangers(), [](const RangerData& ranger) {
    return DataEncryptManager::StringToIntDecoder(ranger.ID) == static_cast<int>(RangerId::HuZhenHai) &&
           ranger.StartType2RemindTime > 0;
  });
}

bool CanBrew(int vat) {
  return SaveSystem().LoadOthers().MakeWineTime(vat + 1).empty() &&
         any_of(PropertyWineManager::Load().Rows(),
                [](const PropertyWine& wine) { return all_of(wine.Materials(), Owns); });
}

// The build menu.

template <class Goods, auto kOwned>
bool CanBuy() {
  const int copper = Owned(Kind::TongQian);
  const int reputation = Owned(Kind::WuGuanShengWang);
  const std::vector<std::string>& owned = SaveSystem().LiveBuilding().*kOwned;
  return any_of(Goods::Load().Rows(), [&](const auto& row) {
    return copper >= row.GetCost() && reputation >= row.GetUnlockHonor() && !Holds(owned, row.ID());
  });
}

bool CanHire() {
  const std::vector<RangerData> hired = SaveSystem().LoadRanger().Rangers();
  return any_of(PropertyXiaKeManager::Load().Rows(), [&](const PropertyXiaKe& row) {
    return row.GetStartType() != 0 && Owned(Kind::TongQian) >= row.GetUnlockCost() &&
           Owned(Kind::WuGuanShengWang) >= row.GetUnlockHonor() &&
           std::ranges::find(hired, row.ID(), &RangerData::ID) == hired.end();
  });
}

// The table of conditions, and the shapes that its entries take.

template <Kind kKind, int kLeast = 1>
bool Has() {
  return Owned(kKind) >= kLeast;
}

template <auto kCounter>
bool FreeLeft() {
  return SaveSystem().LoadOthers().*kCounter > 0;
}

// A run of numbered dots shares one test, which is told the position within the run.
struct Condition {
  using Test = std::function<bool(int nth, const std::string& id)>;

  Condition(Detail detail, bool (*shared)())
      : first(detail), test([shared](int, const std::string&) { return shared(); }) {}
  Condition(Detail detail, int run, bool (*shared)(int))
      : first(detail), count(run), test([shared](int nth, const std::string&) { return shared(nth); }) {}
  Condition(Detail detail, int run, bool (*ofDisciple)(const Disciple&, int))
      : first(detail), count(run), test([ofDisciple](int nth, const std::string& id) {
          const Disciple* disciple = LiveRoster::FindDisciple(id);
          return disciple && ofDisciple(*disciple, nth);
        }) {}
  Condition(Detail detail, bool (*ofRanger)(const RangerData&))
      : first(detail), test([ofRanger](int, const std::string& id) {
          return any_of(LiveRangers::GetAllRangerDatas(),
                        [&](const RangerData& ranger) { return ranger.ID == id && ofRanger(ranger); });
        }) {}

  Detail first;
  int count = 1;
  Test test;
};

const Condition kConditions[] = {
    {Detail::DailyTask, +[] { return AnyClaimable(SaveSystem().LoadTask().DailyTasks); }},
    {Detail::WeeklyTask, +[] { return AnyClaimable(SaveSystem().LoadTask().WeeklyTasks); }},
    {Detail::BuyZhanLing, PassRewardWaits},
    {Detail::DailyTaskTreasure,
     ChestReached<PropertyDailyTaskBoxManager, Kind::RiChangJiFen, &TaskSave::DailyTaskBoxes>},
    {Detail::WeeklyTaskTreasure,
     ChestReached<PropertyWeeklyTaskBoxManager, Kind::ZhouChangJiFen, &TaskSave::WeeklyTaskBoxes>},
    {Detail::ZhangMenTalent1, ZhangMenSystem::kSlots, TalentSlotIdle},
    {Detail::ZhangMenTalentPoint, +[] { return ZhangMenSystem().GetRemindedTalentPoint() > 0; }},
    {Detail::YouLiDisciple, TravellerWaits},
    {Detail::Disciple1To2, TraineesEnough},
    {Detail::DiscipleUpdate, 1, CanLevelUp},
    {Detail::DiscipleBreak, 1, CanBreakThrough},
    {Detail::DiscipleEquipment1, DiscipleData::kSlots, CanWear},
    {Detail::DiscipleSkill1, DiscipleData::kSlots, CanLearnSkill},
    {Detail::DiscipleZhenYi1, RedPointConditions::kInsightSlots, InsightSlotWaits},
    {Detail::ChivalricFree, FreeLeft<&OthersSave::ChivalricFreeRemindTime>},
    {Detail::ChivalricUse, Has<Kind::XingXiaLing>},
    {Detail::LetterFree, FreeLeft<&OthersSave::LetterRefreshFreeRemindTime>},
    {Detail::LetterUse, Has<Kind::XinZhi>},
    {Detail::LetterSee, +[] { return !SaveSystem().LoadDisciple().Letters.empty(); }},
    {Detail::RangerGift, GiftOwned},
    {Detail::RangerSalary, SalaryDue},
    {Detail::RangerStory, StoryUnread},
    {Detail::RangerTalk, Has<Kind::TanXinTie>},
    {Detail::RangerTalkFree, FreeLeft<&OthersSave::QuestionFreeRemindTime>},
    {Detail::DailyChallengeFree, FreeLeft<&OthersSave::DailyChallengeFreeRemindTime>},
    {Detail::DailyChallengeFinalReward, LadderRewardWaits},
    {Detail::DailyChallenge, LadderOpen},
    {Detail::HangUpMine, HaulWaits},
    {Detail::EquipmentCast, CanCast},
    {Detail::EquipmentCompound, CanForge},
    {Detail::MineGame, DigLeft},
    {Detail::MySteryFree, FreeLeft<&OthersSave::ZhenyiRefreshFreeRemindTime>},
    {Detail::ZhenYiDrawOne, Has<Kind::YuanBao, kOneDrawPrice>},
    {Detail::ZhenYiDrawTen, Has<Kind::YuanBao, kTenDrawPrice>},
    {Detail::WuGuanTask, StageTaskWaits},
    {Detail::MakeWine1, OthersSave::kVats, CanBrew},
    {Detail::BuyBuilding1, CanBuy<PropertySheShiWuGuanManager, &BuildingSave::Buildings>},
    {Detail::BuyBuilding2, CanBuy<PropertySheShiSuSheManager, &BuildingSave::Buildings>},
    {Detail::BuyBuilding3, CanBuy<PropertySheShiZuShiCiManager, &BuildingSave::Buildings>},
    {Detail::BuyBuilding4, CanBuy<PropertySheShiCangJingGeManager, &BuildingSave::Buildings>},
    {Detail::BuyKongfu, CanBuy<PropertyKungfuManager, &BuildingSave::KungfuDatas>},
    {Detail::BuyRanger, CanHire},
};

}  // namespace

bool RedPointConditions::GetRefresh(const RedPointPath& path, const std::string& id) {
  const auto detail = RedPointTreeTypeSearch::DetailAt(path);
  if (!detail) return false;
  for (const Condition& condition : kConditions) {
    const int nth = static_cast<int>(*detail) - static_cast<int>(condition.first);
    if (nth >= 0 && nth < condition.count) return condition.test(nth, id);
  }
  return false;
}

}  // namespace wuguan
