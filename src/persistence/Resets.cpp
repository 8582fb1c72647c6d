/*
 * Carries out the daily and weekly resets on the saved records. Each step loads a record, changes
 * its copy and stores it again; rangers and disciples also pass the new values to their live
 * counterparts. The red dots and main-screen strips are refreshed last, once the records have been
 * written. Daily and weekly resets share no state but the save itself.
 */
#include "persistence/Resets.h"

#include <utility>

#include "persistence/SaveSystem.h"
#include "persistence/seams/LiveRangers.h"
#include "persistence/seams/LiveRoster.h"
#include "persistence/seams/MainScreenStrips.h"
#include "persistence/seams/RedPoints.h"
#include "persistence/store/RecordJson.h"
#include "tables/ExcelSystem.h"
#include "tables/shop/PropertyLimitBuy.h"

namespace wuguan {
namespace {

using Kind = PropertyPropertyType;
using Root = RedPointTreeType;
using Dot = RedPointTreeDetailType;

// These two allowances are fixed in code, while the event count and the free YuanBao claims come
// from the constants table.
constexpr int kFarmlandAdvertsPerDay = 10;
constexpr int kGuestAttractionsPerDay = 6;

// The pairs must match those in LimitShop::Of, or a counter would be refilled with the limit of
// another token.
constexpr std::pair<LimitedToken, Kind> kTokens[] = {
    {LimitedToken::Chivalric, Kind::XingXiaLing},     {LimitedToken::Question, Kind::TanXinTie},
    {LimitedToken::ZhenyiRefresh, Kind::ShuaXinLing}, {LimitedToken::LetterRefresh, Kind::XinZhi},
    {LimitedToken::DailyChallenge, Kind::QieCuoLing},
};

constexpr std::pair<Root, Dot> kDailyDots[] = {
    {Root::ZhanLing, Dot::DailyTask},
    {Root::ZhanLing, Dot::DailyTaskTreasure},
    {Root::ZhanLing, Dot::BuyZhanLing},
    {Root::YouLi, Dot::YouLiDisciple},
    {Root::Chivalric, Dot::ChivalricFree},
    {Root::Letter, Dot::LetterFree},
    {Root::Ranger, Dot::RangerSalary},
    {Root::Ranger, Dot::RangerTalkFree},
    {Root::DailyChallenge, Dot::DailyChallenge},
    {Root::DailyChallenge, Dot::DailyChallengeFree},
    {Root::DailyChallenge, Dot::DailyChallengeFinalReward},
    {Root::Mystery, Dot::MySteryFree},
};

// A way of buying that the table does not offer cannot be used.
void RefillBuyCounters(OthersSave& save) {
  // These ids have to be built the way LimitShop builds its cost ids; otherwise the lookup finds
  // no offer and the counter is set to 0.
  const std::pair<BuyWay, Encoded> ways[] = {
      {BuyWay::Money, ItemIdOf(Kind::TongQian)},
      {BuyWay::Ingot, ItemIdOf(Kind::YuanBao)},
      {BuyWay::Ad, DataEncryptManager::StringEncoder(PropertyLimitBuy::kPaidByAdvert)},
      {BuyWay::Free, DataEncryptManager::StringEncoder(PropertyLimitBuy::kFree)},
  };
  for (const auto& [token, kind] : kTokens) {
    for (const auto& [way, paidWith] : ways) {
      const auto* offer = PropertyLimitBuyManager::Load().GetPropertyLimitBuy(ItemIdOf(kind), paidWith);
      // Overwritten, not added to: with a limit of 3 and 2 buys left over, the new day starts at
      // 3.
      save.BuysLeft(token, way) = offer ? offer->GetLimit() : 0;
    }
  }
}

void ResetAllowances(const SaveSystem& saves) {
  OthersSave others = saves.LoadOthers();
  RefillBuyCounters(others);
  others.FarmlandSeeAdRemindTime = kFarmlandAdvertsPerDay;
  others.NormalGuestNum = 0;
  others.AttractGuest = kGuestAttractionsPerDay;
  others.AttractGuestRestTime = 0;
  others.ZhenYiShops = saves.DrawZhenyiShop();
  others.NormalEventTime = ExcelSystem::GetConstInt(ConstType::NormalEventTime);
  // Stores the whole record, so a change saved to it elsewhere since the load above would be
  // overwritten.
  saves.SaveOthers(others);

  CurrencySave currency = saves.LoadCurrency();
  currency.FreeYuanBaoTime = ExcelSystem::GetConstInt(ConstType::DailyFreeYuanBaoTime);
  saves.SaveCurrency(currency);
}

void ResetRangers(const SaveSystem& saves) {
  RangerSave save = saves.LoadRanger();
  for (std::string& json : save.RangerDatas) {
    auto ranger = TryFromJson<RangerData>(json);
    // An entry that cannot be read keeps its text as it is, and the remaining rangers are still
    // reset.
    if (!ranger) continue;
    ranger->PaidSalary = false;
    ranger->RaisedSalaryToday = false;
    json = ToJson(*ranger);
  }
  saves.SaveRanger(save);
  // The live rangers get the values just saved, so that they and the record agree.
  LiveRangers::TakeUpDailyReset(save.Rangers());
}

void ResetDisciples(const SaveSystem& saves) {
  DiscipleSave save = saves.LoadDisciple();
  // Taken by reference, so the refresh changes the record that is saved and handed to the live
  // roster below.
  for (DiscipleData& disciple : save.DiscipleDatas) disciple.DailyRefresh();
  saves.SaveDiscipleData(save);
  LiveRoster::TakeUpDailyReset(save.DiscipleDatas);
}

void ResetLadder(const SaveSystem& saves) {
  FuBenSave save = saves.LoadFuBen();
  save.DailyChallengeLever = 1;
  save.DailyChallengeReward = false;
  save.DailyTempBuff.clear();
  // Unlike the cleared list above, this one gets a freshly constructed value and is not left
  // without one.
  save.DailyBuff.emplace();
  // Comes after the level is back at 1, because it is handed this same record.
  saves.SaveFuBenDailyChallengeEnemies(save);
  saves.SaveFuBen(save);
}

void ResetDailyTasks(const SaveSystem& saves) {
  TaskSave save = saves.LoadTask();
  // Both calls get the local record before SaveTask stores it, so whatever they change in it is
  // kept.
  saves.SaveTaskMakeDailyTasks(save);
  saves.SaveTaskZhanLingExpiryDateDeduct(save);
  saves.SaveTask(save);
  // Removed along with the old daily tasks; the weekly reset removes ZhouChangJiFen instead.
  saves.SavePropertyRemove(Kind::RiChangJiFen);
}

}  // namespace

void RunDailyReset(const SaveSystem& saves) {
  ResetAllowances(saves);
  ResetRangers(saves);
  ResetDisciples(saves);
  ResetLadder(saves);
  saves.EventReset(saves.LoadEvent());
  ResetDailyTasks(saves);

  // Must follow the resets above, so that a dot is not worked out from yesterday's records.
  for (const auto& [root, dot] : kDailyDots) RedPoints::Refresh(root, dot);
  MainScreenStrips::RefreshToDoList();
  MainScreenStrips::HandOverSeasonLeftovers();
}

void RunWeeklyReset(const SaveSystem& saves) {
  // Loads the tasks afresh, so that a daily reset that ran just before is not undone by the save
  // below.
  TaskSave save = saves.LoadTask();
  saves.SaveTaskMakeWeeklyTasks(save);
  saves.SaveTask(save);
  saves.SavePropertyRemove(Kind::ZhouChangJiFen);

  RedPoints::Refresh(Root::ZhanLing, Dot::WeeklyTask);
  RedPoints::Refresh(Root::ZhanLing, Dot::WeeklyTaskTreasure);
}

}  // namespace wuguan
