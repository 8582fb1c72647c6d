/*
 * Keeps the disciple record: the disciples, three formations, the counts of three tiers and the
 * letters waiting. Each operation loads the record afresh, changes it and writes it whole, so a
 * copy held across another save would overwrite that save. Where a red dot or a task counter
 * depends on the change, it is refreshed after the write. Limits that grow with reputation come
 * from the live property record and the honour table.
 */
#include "persistence/records/SaveSystemDisciple.h"

#include "engine/system/Seam.h"
#include "persistence/records/ListEdits.h"
#include "persistence/records/SaveSystemProperty.h"
#include "persistence/seams/LiveRoster.h"
#include "persistence/seams/RedPoints.h"
#include "persistence/seams/TaskCounter.h"
#include "persistence/store/RecordFile.h"
#include "persistence/store/TableJson.h"
#include "tables/RandomSystem.h"
#include "tables/letters/PropertyCareerLetter.h"
#include "tables/reputation/PropertyHonorLevel.h"

namespace wuguan {
namespace {

constexpr int kFormations = 3;
// Numbered from 1, as the callers' `index` is.
enum Tier { kTrainees = 1, kSecondTier, kThirdTier };

// The pointer leads into `save`, so a change through it needs that record saved. Null for a number
// that names no tier.
int* TierCount(DiscipleSave& save, int tier) {
  switch (tier) {
    case kTrainees: return &save.FristDiscipleNum;
    case kSecondTier: return &save.SecondDiscipleNum;
    case kThirdTier: return &save.ThirdDiscipleNum;
    default: return nullptr;
  }
}

int Reputation() { return SaveSystemProperty().LiveProperty().Count(PropertyPropertyType::WuGuanShengWang); }

void RefreshTraineeDot() {
  RedPoints::Refresh(RedPointTreeType::Disciple, RedPointTreeDetailType::Disciple1To2);
}

void RefreshLetterDot() { RedPoints::Refresh(RedPointTreeType::Letter, RedPointTreeDetailType::LetterSee); }

// The ladder takes only a full formation.
void RefreshLadderDot() {
  RedPoints::Refresh(RedPointTreeType::DailyChallenge, RedPointTreeDetailType::DailyChallenge);
}

}  // namespace

// Formations count from 1; any other number gives null, which callers must check. The pointer
// lasts no longer than this record.
std::vector<std::string>* DiscipleSave::Embattles(int index) {
  const std::array formations = {&Embattles1, &Embattles2, &Embattles3};
  return index >= 1 && index <= kFormations ? formations[index - 1] : nullptr;
}

DiscipleSave SaveSystemDisciple::LoadDisciple() const {
  DiscipleSave save = LoadRecord<DiscipleSave>();
  // A letter whose writer has gone could never be opened, and would hold its place for good.
  std::erase_if(save.Letters, [&](const LetterType& letter) {
    return std::ranges::find(save.DiscipleDatas, letter.DiscipleID, &DiscipleData::ID) ==
           save.DiscipleDatas.end();
  });
  // Only the returned copy has lost those letters; the file follows when a record loaded here is
  // next saved.
  return save;
}

void SaveSystemDisciple::SaveDiscipleData(const DiscipleSave& save) const { SaveRecord(save); }

void SaveSystemDisciple::SaveDiscipleData() const {
  // Without a connected roster there is no live list to store, and the saved disciples stay as
  // they are.
  if (!Seam<ILiveRoster>::Get()) return;
  ChangeRecord(LoadDisciple(),
               [](DiscipleSave& save) { save.DiscipleDatas = LiveRoster::GetAllDiscipleDatas(); });
}

void SaveSystemDisciple::SaveDiscipleData(const DiscipleData& disciple) const {
  ChangeRecord(LoadDisciple(), [&](DiscipleSave& save) {
    const auto stored = std::ranges::find(save.DiscipleDatas, disciple.ID, &DiscipleData::ID);
    // A disciple that is not in the record is not added.
    if (stored != save.DiscipleDatas.end()) *stored = disciple;
  });
}

void SaveSystemDisciple::SaveDiscipleEmbattle(int index, const std::vector<std::string>& embattles) const {
  ChangeRecord(LoadDisciple(), [&](DiscipleSave& save) {
    // A number that names no formation changes none.
    if (auto* formation = save.Embattles(index)) *formation = embattles;
  });
  RefreshLadderDot();
}

void SaveSystemDisciple::SaveDiscipleEmbattleIndex(int index) const {
  // The formation screen names the one in use each time it opens; that one needs no writing.
  if (DiscipleSave save = LoadDisciple(); save.EmbattleIndex != index) {
    // Moving the record in saves a second load.
    ChangeRecord(std::move(save), [&](DiscipleSave& changed) { changed.EmbattleIndex = index; });
  }
  RefreshLadderDot();
}

void SaveSystemDisciple::SaveDiscipleRemoveEmbattleDisciple(const std::string& id) const {
  ChangeRecord(LoadDisciple(), [&](DiscipleSave& save) {
    // The loop stays within 1 to 3, so the pointer is not null here. Removal closes the gap:
    // taking B from A, B, C leaves A, C, and C moves up one position.
    for (int index = 1; index <= kFormations; ++index) RemoveFirst(*save.Embattles(index), id);
  });
  RefreshLadderDot();
}

std::vector<std::string> SaveSystemDisciple::DiscipleGetEmbattle() const {
  DiscipleSave save = LoadDisciple();
  auto* formation = save.Embattles(save.EmbattleIndex);
  // An index that names no formation falls back to the first one, without padding.
  if (!formation) return save.Embattles1;
  // Fills the list with empty ids up to the positions that reputation opens: three stored and five
  // open gives two empty ones. A longer list is not cut, and the record on file is not touched.
  PadTo(*formation, PropertyHonorLevelManager::Load().GetZhenPosition(Reputation()));
  return *formation;
}

bool SaveSystemDisciple::AddFirstDiscipleTransNum(int addNum) const {
  DiscipleSave save = LoadDisciple();
  // False, with nothing written, once the count has reached the limit for the present reputation.
  if (save.FristDiscipleNum >= PropertyHonorLevelManager::Load().GetDiscipleNum(kTrainees, Reputation()))
    return false;
  AddTo(save.FristDiscipleNum, addNum);
  SaveDiscipleData(save);
  RefreshTraineeDot();
  return true;
}

bool SaveSystemDisciple::DiscipleTransEnough(int index, int num) const {
  DiscipleSave save = LoadDisciple();
  const int* count = TierCount(save, index);
  // A tier that does not exist is never enough.
  return count && *count >= num;
}

bool SaveSystemDisciple::DiscipleTrans(int index, int num) const {
  DiscipleSave save = LoadDisciple();
  int* count = TierCount(save, index);
  if (!count || *count < num) return false;
  // Widened before the minus, because negating the smallest int would overflow.
  AddTo(*count, -std::int64_t{num});
  // One call makes one second-tier disciple, whatever `num` costs: 5 trainees and 10 of the second
  // tier with a `num` of 3 become 2 and 11. For the other tiers the count is only spent.
  if (index == kTrainees) AddTo(save.SecondDiscipleNum, 1);
  SaveDiscipleData(save);
  if (index == kTrainees) {
    // After the save, so that whatever reads the record now finds the new counts.
    TaskCounter::Refresh(TaskType::Disciple2);
    RefreshTraineeDot();
  }
  return true;
}

bool SaveSystemDisciple::SaveDiscipleLetterHasEmptyPosition() const {
  // The load has already dropped letters whose writers are gone, so these take up no place.
  return LoadDisciple().Letters.size() < DiscipleSave::kMostLetters;
}

void SaveSystemDisciple::SaveDiscipleAddLetter() const {
  DiscipleSave save = LoadDisciple();
  if (save.Letters.size() >= DiscipleSave::kMostLetters || save.DiscipleDatas.empty()) return;
  // The check above leaves at least one disciple to draw from. The writer is drawn first, since
  // the career decides which letters can follow.
  const DiscipleData writer = RandomSystem::GetItemListEqualProRepe(save.DiscipleDatas).value();
  const auto letters = PropertyCareerLetterManager::Load().GetPropertyCareenLetter(writer.CareerID);
  const PropertyCareerLetter* letter = RandomSystem::GetItem(Weighted(letters));
  // A career without a letter to draw ends here, with nothing stored.
  if (!letter) return;
  save.Letters.push_back({writer.ID, letter->LetterGroup()});
  SaveDiscipleData(save);
  RefreshLetterDot();
}

void SaveSystemDisciple::SaveDiscipleRemoveLetter(const LetterType& letter) const {
  // Takes out the first equal letter; a second equal one stays.
  ChangeRecord(LoadDisciple(), [&](DiscipleSave& save) { RemoveFirst(save.Letters, letter); });
  RefreshLetterDot();
}

}  // namespace wuguan
