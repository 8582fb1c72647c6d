/*
 * Keeps one hired ranger's record and works out its state, time, level and salary from it. A Timed
 * ranger follows the clock since TimeTrick; the others work while uses are left, then rest for a
 * set time. ExInit brings the ranger in, Tick moves it between Work and Rest, and Pay, UseSkill
 * and Upgrade change the stamp or the uses. state_ is what was last announced through Moved, while
 * GetState is what the record calls for, so the two can differ until the next Tick.
 */
#include "hall/rangers/IRanger.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/system/Random.h"
#include "frame/data/DataManager.h"
#include "frame/kit/TimerSystem.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/Tools.h"
#include "persistence/SaveSystem.h"
#include "persistence/StoredTimes.h"
#include "persistence/seams/RedPoints.h"
#include "persistence/seams/TaskCounter.h"
#include "persistence/store/RecordJson.h"
#include "tables/ExcelSystem.h"
#include "tables/RandomSystem.h"
#include "tables/rangers/PropertyIntamacy.h"
#include "tables/rangers/PropertyXiaKe.h"
#include "tables/rangers/PropertyXiakeQuestion.h"

namespace wuguan {
namespace {

// The float literal lies a little above 1.1, so after the cut to an int a day cost of 100 becomes
// 110 with one raise and 121 with two.
constexpr double kRaiseFactor = 1.1f;

}  // namespace

void IRanger::ExInit(const std::string& id) {
  data_ = {};
  data_.ID = id;
  data_.TimeTrick = TimerSystem::GetTimeStr();
  data_.PaidSalary = true;
  data_.RaisedSalaryToday = true;
  ExInitBase();
  Work(true);
}

void IRanger::ExInit(const RangerData& record) {
  data_ = record;
  ExInitBase();
  if (data_.PaidSalary && GetState() == State::Work) {
    Work(false);
  } else {
    Rest(false);
  }
  // The roll comes before payment, so the salary that Pay takes already holds the raise.
  if (!data_.RaisedSalaryToday && !data_.PaidSalary) RollForRaise();
}

bool IRanger::KeepTimesBehind(double now) { return StoredTimes::KeepBehind(data_, now); }

void IRanger::ExInitBase() {
  const int level = GetLevel();
  rangerWorkTime_ = static_cast<float>(WorkTimeAt(level));
  rangerRestTime_ = static_cast<float>(RestTimeAt(level));
  // ExInit and Upgrade can run this again on the same ranger; the exchange lets only the first
  // call add the red point.
  if (!std::exchange(hasRedPoints_, true))
    RedPoints::AddMultPoint(data_.ID, RedPointTreeType::Ranger, RedPointTreeMultType::Ranger);
}

void IRanger::RollForRaise() {
  data_.RaisedSalaryToday = true;
  const bool asks = RandomSystem::RandomRange(static_cast<float>(GetRaiseSalaryPro(false)));
  if (asks && data_.RaiseSalary < ExcelSystem::GetConstInt(ConstType::RaiseSalaryUpper)) ++data_.RaiseSalary;
}

void IRanger::Tick() {
  if (!data_.PaidSalary) return;
  // A timed ranger follows GetState both ways. A counted one at rest has no uses left, so GetState
  // would go on saying Rest; the end of its rest is read from the time since TimeTrick instead.
  if (OnWorking()) {
    if (GetState() == State::Rest) Rest(true);
  } else if (Schedule() == RangerSchedule::Timed ? GetState() == State::Work
                                                 : SinceTimeTrick() > rangerRestTime_) {
    Work(true);
  }
  Ticked.Emit();
}

void IRanger::Work(bool effect) {
  state_ = State::Work;
  // Uses are filled only when none are left, so a load or a payment in the middle of a turn keeps
  // the remainder. This happens before Moved and before an override's own effect, which spends
  // them.
  if (Schedule() != RangerSchedule::Timed && data_.StartType2RemindTime <= 0) {
    data_.StartType2RemindTime = static_cast<int>(rangerWorkTime_);
    Save();
  }
  Moved.Emit(effect);
}

void IRanger::Rest(bool effect) {
  state_ = State::Rest;
  Moved.Emit(effect);
}

std::string IRanger::GetData() const { return ToJson(data_); }

const PropertyXiaKe& IRanger::GetPropertyXiaKe() const {
  const PropertyXiaKe* row = PropertyXiaKeManager::Load().Find(data_.ID);
  if (!row) throw std::out_of_range("the ranger table has no row " + data_.ID);
  return *row;
}

RangerSchedule IRanger::Schedule() const {
  return static_cast<RangerSchedule>(GetPropertyXiaKe().GetStartType());
}

// With 60 at level 1 and 10 more a level, level 3 gives 60 + 10 * 2 = 80. RestTimeAt subtracts in
// the same way, so rests grow shorter.
int IRanger::WorkTimeAt(int level) const {
  const PropertyXiaKe& row = GetPropertyXiaKe();
  return row.GetDuaration() + row.GetNextDuaration() * (level - 1);
}

int IRanger::RestTimeAt(int level) const {
  const PropertyXiaKe& row = GetPropertyXiaKe();
  return row.GetCD() - row.GetNextCD() * (level - 1);
}

double IRanger::SinceTimeTrick() const {
  return TimerSystem::GetTime() - static_cast<double>(Tools::TimeTransferLong(data_.TimeTrick));
}

IRanger::State IRanger::GetState() const {
  const bool works = Schedule() == RangerSchedule::Timed ? GetTime() <= rangerWorkTime_ : GetSkillNum() != 0;
  return works ? State::Work : State::Rest;
}

double IRanger::GetTime() const {
  // Work comes first in each cycle. With 60 seconds of work and 30 of rest, 200 seconds after the
  // stamp is 200 mod 90 = 20, at work; 250 gives 70, at rest.
  if (Schedule() == RangerSchedule::Timed)
    return std::fmod(SinceTimeTrick(), rangerWorkTime_ + rangerRestTime_);
  return OnWorking() ? GetSkillNum() : SinceTimeTrick();
}

double IRanger::GetCountDown(double time) const {
  // In a cycle of 60 and 30, time 70 at rest leaves 60 + 30 - 70 = 20 seconds.
  if (Schedule() == RangerSchedule::Timed)
    return rangerWorkTime_ + (OnWorking() ? 0 : rangerRestTime_) - time;
  return OnWorking() ? time : rangerRestTime_ - time;
}

double IRanger::GetCountDownPro(double time) const {
  // The whole is the present phase, not the cycle: 20 of 30 seconds of rest left gives a share of
  // one third.
  return 1 - GetCountDown(time) / (OnWorking() ? rangerWorkTime_ : rangerRestTime_);
}

bool IRanger::UseSkill(int uses) {
  if (GetSkillNum() < uses) return false;
  // A request for none must stop here: with no uses left it would reach the test for zero and
  // start the rest afresh.
  if (uses <= 0) return true;
  data_.StartType2RemindTime -= uses;
  // The rest is counted from this stamp. The state itself changes at the next Tick, which finds
  // GetState at Rest.
  if (GetSkillNum() == 0) data_.TimeTrick = TimerSystem::GetTimeStr();
  Save();
  return true;
}

int IRanger::GetSalary(bool next) const {
  const int raises = data_.RaiseSalary + (next ? 1 : 0);
  return static_cast<int>(GetPropertyXiaKe().GetDayCost() * std::pow(kRaiseFactor, raises));
}

int IRanger::GetRaiseSalaryPro(bool next) const {
  const auto& levels = PropertyIntamacyManager::Load();
  const int level = std::clamp(GetLevel() + (next ? 1 : 0), 1, levels.Count());
  // Levels count from 1 and At from 0. At the highest level the clamp makes `next` give the same
  // chance.
  return levels.At(level - 1)->GetDayCostUp();
}

bool IRanger::Pay() {
  if (data_.PaidSalary) return true;
  if (!DataManager().DeductProperty(PropertyPropertyType::TongQian, GetSalary(false))) {
    GameToolsSystem::Tip(PropertyPropertyType::TongQian);
    return false;
  }
  data_.PaidSalary = true;
  // The cycle starts again at payment, so a timed ranger gets its full work time however late the
  // salary came.
  data_.TimeTrick = TimerSystem::GetTimeStr();
  Save();
  Work(true);
  RedPoints::Refresh(RedPointTreeType::Ranger, RedPointTreeDetailType::RangerSalary);
  return true;
}

int IRanger::GetLevel() const {
  const auto& levels = PropertyIntamacyManager::Load().Rows();
  // The first row above the points ends the search, and the level is the one before it. With rows
  // 1, 2 and 3 at 0, 100 and 300, 150 points stop at row 3 and give level 2. Rows must rise in
  // Exp, and the table must not be empty.
  for (const PropertyIntamacy& level : levels) {
    if (level.GetExp() > data_.Exp) return level.GetID() - 1;
  }
  return levels.back().GetID();
}

void IRanger::AddExp(int points) {
  const int before = GetLevel();
  data_.Exp += points;
  GameToolsSystem::Tip(ExcelTextType::FavorabilityUp, true, MakeTextArguments(points));
  if (GetLevel() > before) Upgrade();
  Save();
  IntimacyGained.Emit();
}

void IRanger::Upgrade() {
  data_.TimeTrick = TimerSystem::GetTimeStr();
  // The new level's times must be in place before the uses are filled from them, or a Counted
  // ranger would get the old level's number.
  ExInitBase();
  if (Schedule() == RangerSchedule::Counted) data_.StartType2RemindTime = static_cast<int>(rangerWorkTime_);
  Save();
  if (data_.PaidSalary) Work(true);
  RedPoints::Refresh(RedPointTreeType::Ranger, RedPointTreeDetailType::RangerStory);
}

void IRanger::GetIngot(int story) {
  data_.StoryIngotGet.push_back(story);
  Save();
  RedPoints::Refresh(RedPointTreeType::Ranger, RedPointTreeDetailType::RangerStory);
}

const PropertyXiakeQuestion* IRanger::GetXiakeQuestion() {
  const auto& questions = PropertyXiakeQuestionManager::Load();
  // A drawn question stands until SetQuestionNull clears it, so asking again brings the same one.
  if (const auto* pending = questions.Find(data_.QuestionID)) return pending;

  const auto own = questions.GetXiakeType(data_.ID);
  if (own.empty()) return nullptr;
  const auto* drawn = own[Random::Range(0, static_cast<int>(own.size()))];
  data_.QuestionID = drawn->ID();
  Save();
  return drawn;
}

void IRanger::SetQuestionNull() {
  data_.QuestionID.clear();
  Save();
  TaskCounter::Refresh(TaskType::RangerTalk);
}

void IRanger::Save() const { SaveSystem().SaveRanger(data_); }

}  // namespace wuguan
