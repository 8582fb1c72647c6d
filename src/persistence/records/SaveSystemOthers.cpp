/*
 * Holds settings, progress and limited counters that belong to several screens in one OthersSave
 * record, mostly through short edits of a freshly loaded copy. The numbered Deduct methods for
 * purchases all lead to SaveOthersBuyDeduct, which checks the way of buying, picks the counter and
 * refreshes the dot for free tries. Plots and vats are numbered from 1 and reach their fields
 * through arrays of member pointers.
 */
#include "persistence/records/SaveSystemOthers.h"

#include "frame/kit/TimerSystem.h"
#include "persistence/records/ListEdits.h"
#include "persistence/seams/RedPoints.h"
#include "persistence/seams/TaskCounter.h"
#include "persistence/store/RecordFile.h"
#include "tables/RandomSystem.h"
#include "tables/insight/PropertyZhenYiShop.h"
#include "tables/plot/PropertyGuide.h"

namespace wuguan {
namespace {

constexpr int kZhenyiShopOffers = 12;

// There is no default case, so a token added to the enum gets no dot refresh until it has a case
// here.
void RefreshFreeDot(LimitedToken token) {
  using Root = RedPointTreeType;
  using Dot = RedPointTreeDetailType;
  switch (token) {
    case LimitedToken::Chivalric: return RedPoints::Refresh(Root::Chivalric, Dot::ChivalricFree);
    case LimitedToken::Question: return RedPoints::Refresh(Root::Ranger, Dot::RangerTalkFree);
    case LimitedToken::ZhenyiRefresh: return RedPoints::Refresh(Root::Mystery, Dot::MySteryFree);
    case LimitedToken::LetterRefresh: return RedPoints::Refresh(Root::Letter, Dot::LetterFree);
    case LimitedToken::DailyChallenge:
      return RedPoints::Refresh(Root::DailyChallenge, Dot::DailyChallengeFree);
  }
}

}  // namespace

OthersSave SaveSystemOthers::LoadOthers() const {
  auto save = LoadRecord<OthersSave>();
  // Everything but simplified Chinese reads as traditional, including a stored number that matches
  // no language.
  if (save.Language != Language::SimplifiedChinese) save.Language = Language::TraditionalChinese;
  return save;
}

void SaveSystemOthers::SaveOthers(const OthersSave& save) const { SaveRecord(save); }

void SaveSystemOthers::SaveLanguage(Language language) const {
  ChangeRecord(LoadOthers(), [&](OthersSave& save) { save.Language = language; });
}

// True for the first call only: the flag is cleared and written before the answer is given.
bool SaveSystemOthers::SaveOtherFirstPlay() const {
  OthersSave save = LoadOthers();
  if (!save.FirstPlay) return false;
  save.FirstPlay = false;
  SaveOthers(save);
  return true;
}

bool SaveSystemOthers::SaveOthersGuide(int index, bool seeGuide) const {
  // Steps count from 1, so with 10 rows index 10 is still the last step and 11 means finished.
  const bool finished = index > PropertyGuideManager::Load().Count();
  ChangeRecord(LoadOthers(), [&](OthersSave& save) {
    save.GuideIndex = index;
    save.SeeGuide = seeGuide;
    // Set but never cleared here, so going back to an earlier step does not undo a finished guide.
    if (finished) save.FinishGuide = true;
  });
  return finished;
}

void SaveSystemOthers::SaveOthersLunvaleNiang(const std::string& firstTime,
                                              const std::string& secondTime) const {
  ChangeRecord(LoadOthers(), [&](OthersSave& save) {
    save.LunvaleNiang1Time = firstTime;
    save.LunvaleNiang2Time = secondTime;
  });
}

void SaveSystemOthers::SaveOthersFarmland(int index, const std::string& value) const {
  // Plot 1 uses entry 0 of the array below, so an index outside 1 to kPlots would read past its
  // ends.
  if (index < 1 || index > OthersSave::kPlots) return;
  ChangeRecord(LoadOthers(), [&](OthersSave& save) { save.*OthersSave::kFarmlandTimes[index - 1] = value; });
}

void SaveSystemOthers::SaveOthersFarmlandSeeAd(int value) const {
  ChangeRecord(LoadOthers(), [&](OthersSave& save) { save.FarmlandSeeAdRemindTime = value; });
}

void SaveSystemOthers::SaveOthersMakeWine(int index, const std::string& value,
                                          const std::string& wineID) const {
  // A vat number out of range changes nothing in the record, but the dots below are refreshed all
  // the same.
  if (index >= 1 && index <= OthersSave::kVats) {
    ChangeRecord(LoadOthers(), [&](OthersSave& save) {
      save.*OthersSave::kWineTimes[index - 1] = value;
      // Without a wine id the stored one stays, so a caller can change the time alone.
      if (!wineID.empty()) save.*OthersSave::kWineIDs[index - 1] = wineID;
    });
  }
  // The vats draw on the same ingredients, so one brew can change all four dots.
  for (int vat = 0; vat < OthersSave::kVats; ++vat) {
    RedPoints::Refresh(RedPointTreeType::PatriarchTemple, NthDetail(RedPointTreeDetailType::MakeWine1, vat));
  }
}

void SaveSystemOthers::SaveOthersBuyDeduct(LimitedToken token, BuyWay way) const {
  // The callers below cast a plain int to BuyWay, so a number outside the enum can arrive here and
  // must be stopped before it selects a counter. The test relies on Money being the lowest value
  // and Free the highest.
  if (way < BuyWay::Money || way > BuyWay::Free) return;
  ChangeRecord(LoadOthers(), [&](OthersSave& save) { AddTo(save.BuysLeft(token, way), -1); });
  // Comes after the record has been changed, and is skipped for the other ways of buying because
  // the dot concerns free tries only.
  if (way == BuyWay::Free) RefreshFreeDot(token);
}

// The index is the number of a BuyWay; like its four siblings below, this method leaves the range
// check to SaveOthersBuyDeduct.
void SaveSystemOthers::SaveOthersChivalricBuyTimeDeduct(int index) const {
  SaveOthersBuyDeduct(LimitedToken::Chivalric, static_cast<BuyWay>(index));
}

void SaveSystemOthers::SaveOthersQuestionDeduct(int index) const {
  SaveOthersBuyDeduct(LimitedToken::Question, static_cast<BuyWay>(index));
}

void SaveSystemOthers::SaveOthersZhenyiRefreshDeduct(int index) const {
  SaveOthersBuyDeduct(LimitedToken::ZhenyiRefresh, static_cast<BuyWay>(index));
}

void SaveSystemOthers::SaveOthersLetterRefreshDeduct(int index) const {
  SaveOthersBuyDeduct(LimitedToken::LetterRefresh, static_cast<BuyWay>(index));
}

void SaveSystemOthers::SaveOthersDailyChallengeDeduct(int index) const {
  SaveOthersBuyDeduct(LimitedToken::DailyChallenge, static_cast<BuyWay>(index));
}

void SaveSystemOthers::SaveOthersAttractGuestDeduct() const {
  ChangeRecord(LoadOthers(), [](OthersSave& save) { AddTo(save.AttractGuest, -1); });
}

void SaveSystemOthers::SaveOthersNormalEventDeduct() const {
  ChangeRecord(LoadOthers(), [](OthersSave& save) { AddTo(save.NormalEventTime, -1); });
}

void SaveSystemOthers::SaveOtherNormalGuestAdd() const {
  OthersSave save = LoadOthers();
  if (save.NormalGuestNum >= OthersSave::kNormalGuestLimit) return;
  // The rest period starts with the guest who fills the last place. Later calls return above, so
  // they cannot push the start time forward.
  if (++save.NormalGuestNum == OthersSave::kNormalGuestLimit)
    save.AttractGuestRestTime = TimerSystem::GetTime();
  SaveOthers(save);
}

// Both values go back together: the start time is stamped again only when the count climbs to the
// limit anew.
void SaveSystemOthers::SaveOtherResetNormalGuest() const {
  ChangeRecord(LoadOthers(), [](OthersSave& save) {
    save.NormalGuestNum = 0;
    save.AttractGuestRestTime = 0;
  });
}

void SaveSystemOthers::SaveOthersLinePeople(int num) const {
  ChangeRecord(LoadOthers(), [&](OthersSave& save) { save.LinePeople = num; });
}

void SaveSystemOthers::SaveOthersExercisePeople(int num) const {
  ChangeRecord(LoadOthers(), [&](OthersSave& save) { save.ExercisePeople = num; });
}

void SaveSystemOthers::SaveOtherRemoveZhenyiShop(const std::string& id) const {
  ChangeRecord(LoadOthers(), [&](OthersSave& save) { RemoveFirst(save.ZhenYiShops, id); });
}

void SaveSystemOthers::SaveOtherRefreshZhenyiShop() const {
  // The whole list is replaced, so offers still unsold disappear with it.
  ChangeRecord(LoadOthers(), [this](OthersSave& save) { save.ZhenYiShops = DrawZhenyiShop(); });
}

// Only draws the ids; storing them is left to the caller.
std::vector<std::string> SaveSystemOthers::DrawZhenyiShop() const {
  std::vector<std::string> ids;
  for (const auto* offer :
       RandomSystem::GetItemListRepe(PropertyZhenYiShopManager::Load().GetPro(), kZhenyiShopOffers))
    ids.push_back(offer->ID());
  return ids;
}

bool SaveSystemOthers::SaveOtherLetters(const std::vector<int>& letters,
                                        const std::string& discipleName) const {
  // Runs before the duplicate test, so a letter that is already known refreshes the task too.
  TaskCounter::Refresh(TaskType::ReceiveDiscipleLetter);
  OthersSave save = LoadOthers();
  // The JSON text of the numbers is the letter's identity. Order counts: 1, 2 and 2, 1 are two
  // different endings.
  const std::string ending = ToJson(letters);
  if (Contains(save.Letters, ending)) return false;

  // If the stored writers cannot be parsed, an empty map takes their place and the new letter is
  // still recorded.
  TextMap writers = TryFromJson<TextMap>(save.LetterDisciple).value_or(TextMap());
  // Uses the same text as the entry in Letters, so a writer can be looked up from a stored ending.
  writers.Set(ending, discipleName);
  save.Letters.push_back(ending);
  save.LetterDisciple = ToJson(writers);
  SaveOthers(save);
  return true;
}

}  // namespace wuguan
