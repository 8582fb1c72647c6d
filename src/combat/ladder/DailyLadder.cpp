/*
 * Works out the daily ladder's levels, rivals, buffs and rewards from the save and the tables.
 * Each call loads the progress afresh, so a change saved by one method is seen by the next. A
 * round runs from ChallengeRefusal and BuffDue to Challenge, then ends in Win, which moves the
 * level on, or in Lose, which takes a token. The buffs taken on the way reach the fight through
 * GetHandicap.
 */
#include "combat/ladder/DailyLadder.h"

#include <set>

#include "frame/data/DataManager.h"
#include "frame/data/GameQueries.h"
#include "persistence/SaveSystem.h"
#include "persistence/seams/RedPoints.h"
#include "persistence/seams/TaskCounter.h"
#include "tables/RandomSystem.h"
#include "tables/ladder/PropertyQiecuoBonus.h"

namespace wuguan {
namespace {

// Keeps order and duplicates, which the counts of held buffs rely on; ids without a row are
// dropped.
RowList<PropertyQiecuoBuff> BuffRows(const std::vector<std::string>& ids) {
  RowList<PropertyQiecuoBuff> rows;
  for (const std::string& id : ids) {
    if (const PropertyQiecuoBuff* row = PropertyQiecuoBuffManager::Load().Find(id)) rows.push_back(row);
  }
  return rows;
}

RowList<PropertyQiecuoBuff> HeldRows() {
  return BuffRows(SaveSystem().LoadFuBen().DailyBuff.value_or(std::vector<std::string>()));
}

std::vector<PropertyType> StacksOf(const RowList<PropertyQiecuoBonus>& rows) {
  std::vector<PropertyType> stacks;
  for (const PropertyQiecuoBonus* row : rows) stacks.push_back(row->Stack());
  return stacks;
}

void RefreshDot(RedPointTreeDetailType detail) {
  RedPoints::Refresh(RedPointTreeType::DailyChallenge, detail);
}

}  // namespace

// The floor of 1 makes a saved 0 read as the first level.
int DailyLadder::Level() { return std::max(SaveSystem().LoadFuBen().DailyChallengeLever, 1); }

bool DailyLadder::Cleared() { return Level() > PropertyQiecuoLevelManager::Load().Count(); }

RowList<PropertyQiecuoLevel> DailyLadder::Page() {
  // Integer division finds the page's first place, counted from 0: levels 1 to 8 give 0, and level
  // 9 gives (9 - 1) / 8 * 8 = 8. Places past the last row are skipped, so a page may be short or
  // empty.
  const int first = (Level() - 1) / kLevelsPerPage * kLevelsPerPage;
  RowList<PropertyQiecuoLevel> page;
  for (int i = 0; i < kLevelsPerPage; ++i) {
    if (const auto* row = PropertyQiecuoLevelManager::Load().At(first + i)) page.push_back(row);
  }
  return page;
}

FighterLook DailyLadder::LookOf(const PropertyQiecuoLevel& level) {
  const auto& rows = PropertyQiecuoLevelManager::Load();
  const int first = (level.GetID() - 1) / kLevelsPerPage * kLevelsPerPage;
  // Looks are handed out from the top of the page each time, so a level gets the same one in the
  // list and as the rival. Men and women are counted apart. If an earlier man has look 2, a second
  // man whose name suggests 2 gets 3, or the next free one, wrapping to 0 after the last. Once all
  // looks are taken, the tries bring it back to its own.
  std::set<std::pair<bool, int>> taken;
  for (int place = first; const PropertyQiecuoLevel* row = rows.At(place); ++place) {
    const FighterLook named(row->Name());
    int look = named.Look();
    for (int tries = 0; tries < FighterLook::kLooks && taken.contains({named.Man(), look}); ++tries)
      look = (look + 1) % FighterLook::kLooks;
    taken.insert({named.Man(), look});
    if (row == &level) return {row->Name(), look};
  }
  return FighterLook(level.Name());
}

int DailyLadder::Tokens() { return DataManager().GetPropertyNum(PropertyPropertyType::QieCuoLing); }

std::optional<ExcelTextType> DailyLadder::ChallengeRefusal() {
  if (!GameQueries::EmbattleFullDisciple()) return ExcelTextType::LackEmbattleDisciple;
  if (Tokens() < 1) return ExcelTextType::LackChallengeTime;
  if (Cleared()) return ExcelTextType::DailyChallengeFinal;
  return std::nullopt;
}

// Levels won, divided by 3, is how many buffs should be held. At level 7 that is 6 / 3 = 2, so
// with one held another is due; at levels 1 to 3 it is 0.
bool DailyLadder::BuffDue() { return std::ssize(HeldRows()) < (Level() - 1) / kLevelsPerBuff; }

std::vector<PropertyEnemy> DailyLadder::Challenge() {
  const PropertyQiecuoLevel* row = PropertyQiecuoLevelManager::Load().At(Level() - 1);
  if (!row) return {};
  std::vector<PropertyEnemy> rivals = GameQueries::CopyEnemies(row->AllPro(), true);
  // The task counts a challenge begun, whether it is won or lost. Without a row nothing is
  // counted.
  TaskCounter::Refresh(TaskType::DailyChallenge);
  return rivals;
}

std::vector<PropertyType> DailyLadder::Win(int level) {
  const PropertyQiecuoLevel* row = PropertyQiecuoLevelManager::Load().At(level - 1);
  if (!row) return {};
  const std::vector<PropertyType> rewards = StacksOf(RandomSystem::GetItemListRepe(
      PropertyQiecuoBonusManager::Load().GetPro(row->BonusGroup()), row->GetBonusCount()));
  DataManager().AddProperty(rewards);
  // A battle that ran past midnight pays, but does not skip the first level of the new day.
  if (Level() == level) SaveSystem().SaveFuBenDailyChallengeLeverUpdate();
  RefreshDot(RedPointTreeDetailType::DailyChallengeFinalReward);
  RefreshDot(RedPointTreeDetailType::DailyChallenge);
  return rewards;
}

void DailyLadder::Lose() {
  DataManager().DeductProperty(PropertyPropertyType::QieCuoLing, 1);
  RefreshDot(RedPointTreeDetailType::DailyChallenge);
}

RowList<PropertyQiecuoBuff> DailyLadder::Offer() {
  // Drawn only when no offer is saved, so reopening the choice cannot change it. The save is
  // loaded again below because the draw has just been written to it.
  if (SaveSystem().LoadFuBen().DailyTempBuff.empty()) SaveSystem().SaveFuBenAddTempBuff();
  return BuffRows(SaveSystem().LoadFuBen().DailyTempBuff);
}

void DailyLadder::TakeBuff(const PropertyQiecuoBuff& buff) {
  SaveSystem().SaveFuBenAddBuff(buff.ID());
  SaveSystem().SaveFuBenRemoveBuff();
}

std::map<int, int> DailyLadder::HeldBuffs() {
  std::map<int, int> counts;
  for (const PropertyQiecuoBuff* row : HeldRows()) ++counts[row->GetID()];
  return counts;
}

Handicap DailyLadder::GetHandicap() {
  Handicap handicap;
  for (const PropertyQiecuoBuff* row : HeldRows()) {
    const auto [kind, value] = row->GetBuff();
    // A score buff adds one point to the start for each one held; the others name a stat and carry
    // their value as its bonus.
    if (kind == kScoreBuff) {
      ++handicap.StartScore;
    } else {
      handicap.Bonuses.push_back({Stat(kind), value});
    }
  }
  return handicap;
}

std::vector<PropertyType> DailyLadder::FinalReward() {
  return StacksOf(PropertyQiecuoBonusManager::Load().Group(PropertyQiecuoBonusManager::kFinalGroup));
}

bool DailyLadder::FinalRewardClaimed() { return SaveSystem().LoadFuBen().DailyChallengeReward; }

std::optional<ExcelTextType> DailyLadder::ClaimFinalReward() {
  if (!Cleared()) return ExcelTextType::DailyChallengeNoFinal;
  // The claim is booked before the reward is added, and a claim that is not accepted ends here, so
  // the reward is not paid twice.
  if (!SaveSystem().SaveFuBenDailyChallengeReward()) return ExcelTextType::Rewarded;
  DataManager().AddProperty(FinalReward());
  return std::nullopt;
}

}  // namespace wuguan
