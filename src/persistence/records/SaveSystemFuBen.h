// The record of the main plot's progress and the day's sparring ladder.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "persistence/store/SavedField.h"
#include "tables/enemies/PropertyEnemy.h"

namespace wuguan {

struct FuBenSave {
  static constexpr const char* kFile = "FuBen";
  static constexpr std::size_t kOpponents = 5;

  WUGUAN_FIELD(int, WuGuanEnemyLever, 1);  // the plot level, from 1; one past the last when the plot is over
  WUGUAN_FIELD(int, WuGUanEnemySingleLevelPage);                            // the dialogue page within it
  WUGUAN_FIELD(bool, WuGuanEnemyLeverAfter);                                // its fight is won
  WUGUAN_FIELD(int, DailyChallengeLever, 1);                                // the ladder level to fight next
  WUGUAN_FIELD(bool, DailyChallengeReward);                                 // today's final reward is taken
  WUGUAN_FIELD_OR_NULL(std::vector<PropertyEnemy>, DailyChallengeEnemies);  // strongest first
  WUGUAN_FIELD_OR_NULL(std::vector<std::string>, DailyTempBuff);     // stored ids of the buffs on offer
  WUGUAN_FIELD(std::optional<std::vector<std::string>>, DailyBuff);  // and of those chosen today; see OrEmpty
};

class SaveSystemFuBen {
 public:
  FuBenSave GetDefaulFuBen() const { return {}; }
  // Makes and stores the day's opponents when they are lacking and there is a disciple to mirror.
  FuBenSave LoadFuBen() const;
  void SaveFuBen(const FuBenSave& save) const;

  // A level with a fight takes two calls, one when it is won and one after the closing talk; any other takes
  // one. Past the last level nothing changes.
  void SaveFuBenWuGuanEnemyLeverUpdate() const;
  void SaveFuBenWuGuanEnemyLeverPageUpdate(int page) const;

  // Mirrors the five strongest disciples into the given record, which the caller writes. False, and the
  // record is left alone, when there is no disciple.
  bool SaveFuBenDailyChallengeEnemies(FuBenSave& save) const;
  void SaveFuBenDailyChallengeLeverUpdate() const;
  // False when today's reward has been taken.
  bool SaveFuBenDailyChallengeReward() const;
  // Puts two buffs on offer, takes the offer away, and keeps the chosen one.
  void SaveFuBenAddTempBuff() const;
  void SaveFuBenRemoveBuff() const;
  void SaveFuBenAddBuff(const std::string& id) const;
};

}  // namespace wuguan
