/*
 * Rejects a parsed save record whose counts, times or encoded numbers fall outside fixed limits.
 * There is one CheckStoredRanges overload per record type; it walks the record's fields and passes
 * most of them to small helpers, which call Refuse on a bad value. Refuse throws, so the first bad
 * value ends the check, and nothing is clamped or corrected. The records are only read; the one
 * thing kept between calls is the set of encoded texts that have already passed.
 */
#include "persistence/store/StoredRanges.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/system/Runtime.h"
#include "engine/system/Text.h"
#include "engine/system/TextKeyed.h"
#include "frame/kit/DataEncryptManager.h"
#include "persistence/records/OthersSave.h"
#include "persistence/records/SaveSystemCurrency.h"
#include "persistence/records/SaveSystemDisciple.h"
#include "persistence/records/SaveSystemEvent.h"
#include "persistence/records/SaveSystemFuBen.h"
#include "persistence/records/SaveSystemMine.h"
#include "persistence/records/SaveSystemProperty.h"
#include "persistence/records/SaveSystemTask.h"
#include "persistence/records/SaveSystemTime.h"
#include "persistence/store/JsonReader.h"

namespace wuguan {
namespace {

// Counts are far below this, and five of them still fit an int.
constexpr int kLargestCount = 100'000'000;
// Stored times are game-clock seconds. Bounded like this, the difference of two of them fits an int.
constexpr double kLatestTime = std::numeric_limits<int32_t>::max();
// Inclusive: a piece at level 5 passes, one at level 6 is refused.
constexpr int kTopStar = 5;  // of a piece of equipment

// Never returns, and callers lean on that: EncodedCount dereferences its decoded text straight
// after the test that may call this. The exception has the same type that RecordJson.h throws for
// an unknown member, so one handler covers both kinds of damage.
[[noreturn]] void Refuse(std::string_view name, const std::string& value) {
  throw JsonMismatch(fmt::format("{} holds {}, outside its range", name, value));
}

// Both ends are allowed, so 0 and largest pass. A field with a tighter limit hands in its own.
void Count(int value, std::string_view name, int largest = kLargestCount) {
  if (value < 0 || value > largest) Refuse(name, std::to_string(value));
}

// The test is written as a negated "in range" because every comparison with NaN is false: NaN
// fails it and is refused, whereas "value < 0 || value > kLatestTime" would let it through.
void Time(double value, std::string_view name) {
  if (!(value >= 0 && value <= kLatestTime)) Refuse(name, fmt::format("{}", value));
}

// An encoded number, whole or not: empty, or from 0 to kLargestCount. The codec would read anything else as
// its failure value, or as a number that no int can hold.
void EncodedCount(std::string_view encoded, std::string_view name) {
  if (encoded.empty()) return;
  // Each save and each load of the bag looks at every id and count again, and few of them have changed: the
  // texts that passed are kept, up to a bound.
  struct Passed {
    TextMemo<bool, 4096> texts;
  };
  // The key is the text alone, without the field name. That holds only while every caller shares
  // the same range; a limit per field would have to become part of the key.
  auto& passed = Runtime::State<Passed>().texts;
  if (passed.Find(encoded)) return;
  const auto text = DataEncryptManager::TryStringDecoder(encoded);
  if (!text) Refuse(name, "a text that does not decode");
  // A text that decodes to nothing passes too, just like an empty encoded one.
  if (!text->empty()) {
    // Parsed as a double so that fractions are accepted: "2.5" passes, "-1" and "100000001" do
    // not. The negated range test also turns NaN away.
    const auto number = ParseNumber<double>(*text);
    if (!number || !(*number >= 0 && *number <= kLargestCount)) Refuse(name, fmt::format("\"{}\"", *text));
  }
  // Reached only after every test above, since Refuse throws. A bad text is therefore never
  // remembered and is refused again each time it is seen.
  passed.Keep(encoded, true);
}

// A decimal text of seconds, as some times are kept; empty is none.
void TimeText(std::string_view text, std::string_view name) {
  if (text.empty()) return;
  // Parsed as a 64-bit integer, so a number just past the limit is still read and then refused by
  // the comparison: "2147483647" passes, "2147483648" does not.
  const auto seconds = ParseNumber<int64_t>(text);
  if (!seconds || *seconds < 0 || *seconds > kLatestTime) Refuse(name, fmt::format("\"{}\"", text));
}

// Looks at the amount only; the item id of the stack is not checked here.
void Stack(const PropertyType& stack, std::string_view name) { Count(stack.Num, name); }

}  // namespace

// A new overload must be declared in StoredRanges.h as well. Callers that do not see it fall back
// to the template there, which accepts every record without a word.
void CheckStoredRanges(const CurrencySave& record) {
  Time(record.JubaopengStartTime, "JubaopengStartTime");
  Count(record.FreeYuanBaoTime, "FreeYuanBaoTime");
}

void CheckStoredRanges(const DiscipleSave& record) {
  Count(record.FristDiscipleNum, "FristDiscipleNum");
  Count(record.SecondDiscipleNum, "SecondDiscipleNum");
  Count(record.ThirdDiscipleNum, "ThirdDiscipleNum");
  for (const DiscipleData& disciple : record.DiscipleDatas) {
    Count(disciple.Level, "Level");
    // The list holds pointers, so the encoded texts are not copied for each disciple. Only the
    // first entry spells out std::pair; it fixes the element type for the braced entries after it.
    for (const auto& [value, name] : {std::pair{&disciple.JingjieLevel, "JingjieLevel"},
                                      {&disciple.WaiPinZhiID, "WaiPinZhiID"},
                                      {&disciple.WaiZhenyi, "WaiZhenyi"},
                                      {&disciple.NeiPinZhiID, "NeiPinZhiID"},
                                      {&disciple.NeiZhenyi, "NeiZhenyi"},
                                      {&disciple.QingPinZhiID, "QingPinZhiID"},
                                      {&disciple.QingZhenyi, "QingZhenyi"},
                                      {&disciple.Lucky, "Lucky"},
                                      {&disciple.XingID, "XingID"},
                                      {&disciple.CareerID, "CareerID"}}) {
      EncodedCount(*value, name);
    }
    Count(disciple.YouLiRemindTime, "YouLiRemindTime");
    Time(disciple.YouLiBackTime, "YouLiBackTime");
    for (const Skill& skill : disciple.Skills) Count(skill.Level, "Skills.Level");
    for (const PropertyType& reward : disciple.Rewards) Stack(reward, "Rewards");
    // The level of a worn piece has the star limit, not the general one; the pieces in the bag are
    // held to the same limit in the PropertySave check.
    for (const auto& piece : disciple.Equipments) Count(piece.Level, "Equipments.Level", kTopStar);
  }
}

void CheckStoredRanges(const EventSave& record) {
  Count(record.EventOneDriveDegree, "EventOneDriveDegree");
  Count(record.EventOneDriveCount, "EventOneDriveCount");
  Count(record.EventTwoRemindTime, "EventTwoRemindTime");
  Count(record.EventTwoCount, "EventTwoCount");
  Count(record.EventThreeRemindTime, "EventThreeRemindTime");
  Count(record.ShiXiaoChouTime, "ShiXiaoChouTime");
  Count(record.WuShiTime, "WuShiTime");
  Stack(record.Reward, "Reward");
  for (const PropertyType& prize : record.TurnGoods) Stack(prize, "TurnGoods");
  // Goods may be absent, which counts as an empty list. The temporary that value_or returns stays
  // alive until the loop ends.
  for (const auto& offer : record.Goods.value_or(std::vector<PropertySellType>())) {
    Count(offer.Num, "Goods.Num");
    Count(offer.Cost, "Goods.Cost");
  }
  for (const WuGuanEvent& event : record.WuGuanEvents) {
    TimeText(event.TimeStick, "WuGuanEvents.TimeStick");
    for (const PropertyType& reward : event.Rewards) Stack(reward, "WuGuanEvents.Rewards");
  }
}

void CheckStoredRanges(const FuBenSave& record) {
  Count(record.WuGuanEnemyLever, "WuGuanEnemyLever");
  Count(record.WuGUanEnemySingleLevelPage, "WuGUanEnemySingleLevelPage");
  Count(record.DailyChallengeLever, "DailyChallengeLever");
}

void CheckStoredRanges(const MineSave& record) {
  for (const PropertyType& stack : record.HangUpMines) Stack(stack, "HangUpMines");
  Time(record.HangUpStartTime, "HangUpStartTime");
  Count(record.HangUpAddTime, "HangUpAddTime");
  Time(record.CastStartTime, "CastStartTime");
  Count(record.CompoundCapacity, "CompoundCapacity");
}

void CheckStoredRanges(const OthersSave& record) {
  Count(record.ZhenYiPosition, "ZhenYiPosition");
  Count(record.NormalGuestNum, "NormalGuestNum", OthersSave::kNormalGuestLimit);
  // The values are copied into one list so that they share a single check. A new counter of this
  // kind has to be added here by hand, as nothing walks the fields automatically.
  for (const int left : {record.FarmlandSeeAdRemindTime,          record.ChivalricMoneyBuyRemindTime,
                         record.ChivalricIngotBuyRemindTime,      record.ChivalricAdBuyRemindTime,
                         record.ChivalricFreeRemindTime,          record.QuestionMoneyBuyRemindTime,
                         record.QuestionIngotBuyRemindTime,       record.QuestionAdBuyRemindTime,
                         record.QuestionFreeRemindTime,           record.ZhenyiRefreshMoneyBuyRemindTime,
                         record.ZhenyiRefreshIngotBuyRemindTime,  record.ZhenyiRefreshAdBuyRemindTime,
                         record.ZhenyiRefreshFreeRemindTime,      record.LetterRefreshMoneyBuyRemindTime,
                         record.LetterRefreshIngotBuyRemindTime,  record.LetterRefreshAdBuyRemindTime,
                         record.LetterRefreshFreeRemindTime,      record.DailyChallengeMoneyBuyRemindTime,
                         record.DailyChallengeIngotBuyRemindTime, record.DailyChallengeAdBuyRemindTime,
                         record.DailyChallengeFreeRemindTime,     record.AttractGuest}) {
    // The message gives the offending value under a label common to the whole group.
    Count(left, "a count of what is left today");
  }
  Time(record.AttractGuestRestTime, "AttractGuestRestTime");
  Count(record.LinePeople, "LinePeople");
  Count(record.ExercisePeople, "ExercisePeople");
  Count(record.NormalEventTime, "NormalEventTime");
  Count(record.GuideIndex, "GuideIndex");
  // Reading an enumeration casts whatever integer the file holds, so a number with no enumerator
  // can get this far. A newly supported language must be added to this test, or saves that use it
  // are refused.
  if (record.Language != Language::TraditionalChinese && record.Language != Language::SimplifiedChinese) {
    Refuse("Language", std::to_string(static_cast<int>(record.Language)));
  }
}

void CheckStoredRanges(const PropertySave& record) {
  // Ids and counts are both stored encoded and pass the same test, so an id too must decode to a
  // number in range or to nothing.
  for (const auto& [id, count] : record.PropertyDatas) {
    EncodedCount(id, "an item id");
    EncodedCount(count, "an item count");
  }
  for (const auto& piece : record.EquipmentTypes) {
    Count(piece.Level, "EquipmentTypes.Level", kTopStar);
  }
}

void CheckStoredRanges(const TaskSave& record) {
  Count(record.WuGuanTaskStage, "WuGuanTaskStage");
  // One walk serves all four lists, so a rule added here applies to daily, weekly, ordinary and
  // WuGuanTask entries alike.
  const auto tasks = [](const std::vector<Task>& list) {
    for (const Task& task : list) {
      Count(task.Data.NowNum, "NowNum");
      Count(task.Data.TargetNum, "TargetNum");
      Count(task.Data.Step, "Step");
    }
  };
  tasks(record.DailyTasks);
  tasks(record.WeeklyTasks);
  tasks(record.Tasks);
  // An absent WuGuanTask is checked as an empty list and passes.
  tasks(record.WuGuanTask.value_or(std::vector<Task>()));
}

void CheckStoredRanges(const TimeSave& record) {
  TimeText(record.LastSaveTime, "LastSaveTime");
  TimeText(record.StartTime, "StartTime");
  // Unlike the counts, -1 is a legal value here and -2 is the first one refused. There is no upper
  // limit.
  if (record.WeekNum < -1) Refuse("WeekNum", std::to_string(record.WeekNum));
}

}  // namespace wuguan
