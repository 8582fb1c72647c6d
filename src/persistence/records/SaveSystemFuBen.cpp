/*
 * Advances the main plot and keeps the sparring ladder's opponents, buffs and reward in one
 * FuBenSave record. Edits start from LoadFuBen, which fills in lacking opponents from the
 * disciples' record. It hands its own copy to SaveFuBenDailyChallengeEnemies, which must not call
 * LoadFuBen itself, or the two would call each other without end while opponents are lacking.
 */
#include "persistence/records/SaveSystemFuBen.h"

#include "persistence/records/ListEdits.h"
#include "persistence/records/SaveSystemDisciple.h"
#include "persistence/seams/PlotReport.h"
#include "persistence/seams/RedPoints.h"
#include "persistence/store/RecordFile.h"
#include "persistence/store/TableJson.h"
#include "tables/RandomSystem.h"
#include "tables/ladder/PropertyQiecuoBuff.h"
#include "tables/plot/PropertyMainPlot.h"

namespace wuguan {
namespace {

constexpr int kBuffsOnOffer = 2;

// The three attributes are handed over encoded, but the quality number as plain decimal text, so
// the setters cannot be treated alike.
PropertyEnemy Mirror(const DiscipleData& disciple) {
  PropertyEnemy enemy;
  enemy.SetWai(DataEncryptManager::StringEncoder(disciple.GetWai()));
  enemy.SetNei(DataEncryptManager::StringEncoder(disciple.GetNei()));
  enemy.SetQing(DataEncryptManager::StringEncoder(disciple.GetQing()));
  enemy.SetPinZhiInt(std::to_string(disciple.GetPinZhi()));
  enemy.SetPinZhi(disciple.GetPinZhiString());
  enemy.SetWuXing(disciple.XingID);
  return enemy;
}

}  // namespace

FuBenSave SaveSystemFuBen::LoadFuBen() const {
  auto save = LoadRecord<FuBenSave>();
  // Without a disciple the second test is false and nothing is written, so a later load tries
  // again.
  if (save.DailyChallengeEnemies.size() < FuBenSave::kOpponents && SaveFuBenDailyChallengeEnemies(save))
    SaveFuBen(save);
  return save;
}

void SaveSystemFuBen::SaveFuBen(const FuBenSave& save) const { SaveRecord(save); }

void SaveSystemFuBen::SaveFuBenWuGuanEnemyLeverUpdate() const {
  FuBenSave save = LoadFuBen();
  const int level = save.WuGuanEnemyLever;
  // Levels count from 1 and rows from 0, so level 1 reads row 0.
  const PropertyMainPlot* row = level >= 1 ? PropertyMainPlotManager::Load().At(level - 1) : nullptr;
  if (!row) return;

  // Take level 3 with a fight: the first call keeps the level at 3 and sets the flag, the second
  // moves to 4 and clears it. Without a fight the first call already moves on.
  const bool levelOver = save.WuGuanEnemyLeverAfter || !row->Fight();
  if (levelOver) ++save.WuGuanEnemyLever;
  save.WuGuanEnemyLeverAfter = !levelOver;
  save.WuGUanEnemySingleLevelPage = 0;
  SaveFuBen(save);
  // Reports the level just finished, read before the increment, and only once the new one is
  // stored.
  if (levelOver) PlotReport::SendMainLevel(level);
}

void SaveSystemFuBen::SaveFuBenWuGuanEnemyLeverPageUpdate(int page) const {
  ChangeRecord(LoadFuBen(), [&](FuBenSave& save) { save.WuGUanEnemySingleLevelPage = page; });
}

bool SaveSystemFuBen::SaveFuBenDailyChallengeEnemies(FuBenSave& save) const {
  std::vector<DiscipleData> disciples = SaveSystemDisciple().LoadDisciple().DiscipleDatas;
  if (disciples.empty()) return false;

  // Of two equals, the later recruit comes first.
  std::ranges::stable_sort(disciples, {}, &DiscipleData::GetPower);
  // Reversing an ascending stable sort turns equals round too: A and B with equal power, recruited
  // in that order, end as B, A. A descending stable sort would give A, B.
  std::ranges::reverse(disciples);
  save.DailyChallengeEnemies.clear();
  for (std::size_t place = 0; place < FuBenSave::kOpponents; ++place) {
    // With fewer than five disciples the weakest fills the remaining places: A and B give A, B, B,
    // B, B.
    save.DailyChallengeEnemies.push_back(Mirror(disciples[std::min(place, disciples.size() - 1)]));
  }
  return true;
}

void SaveSystemFuBen::SaveFuBenDailyChallengeLeverUpdate() const {
  ChangeRecord(LoadFuBen(), [](FuBenSave& save) { AddTo(save.DailyChallengeLever, 1); });
}

bool SaveSystemFuBen::SaveFuBenDailyChallengeReward() const {
  FuBenSave save = LoadFuBen();
  if (save.DailyChallengeReward) return false;
  save.DailyChallengeReward = true;
  SaveFuBen(save);
  RedPoints::Refresh(RedPointTreeType::DailyChallenge, RedPointTreeDetailType::DailyChallengeFinalReward);
  return true;
}

void SaveSystemFuBen::SaveFuBenAddTempBuff() const {
  ChangeRecord(LoadFuBen(), [](FuBenSave& save) {
    // The old offer goes first, so that the draw replaces it instead of adding to it.
    save.DailyTempBuff.clear();
    for (const auto* buff :
         RandomSystem::GetItemList(PropertyQiecuoBuffManager::Load().GetPro(), kBuffsOnOffer))
      save.DailyTempBuff.push_back(buff->ID());
  });
}

void SaveSystemFuBen::SaveFuBenRemoveBuff() const {
  ChangeRecord(LoadFuBen(), [](FuBenSave& save) { save.DailyTempBuff.clear(); });
}

void SaveSystemFuBen::SaveFuBenAddBuff(const std::string& id) const {
  ChangeRecord(LoadFuBen(), [&](FuBenSave& save) {
    // The list does not exist until the first buff is chosen. Later choices are appended without a
    // check for duplicates.
    if (!save.DailyBuff) save.DailyBuff.emplace();
    save.DailyBuff->push_back(id);
  });
}

}  // namespace wuguan
