// A hired ranger: its record, its turns of work and rest, its salary and its intimacy. It needs no screen;
// the figure in the hall and the detail screen listen to it.
#pragma once

#include <string>

#include "engine/system/Signal.h"
#include "persistence/values/RangerData.h"

namespace wuguan {

class PropertyXiaKe;
class PropertyXiakeQuestion;

// How a ranger's time is divided: the StartType of its row.
enum class RangerSchedule { NotForHire, Timed, Counted, CountedOutOfSight };

class IRanger {
 public:
  enum class State { Work, Rest };
  using RangerData = wuguan::RangerData;

  virtual ~IRanger() = default;

  // A new hire, paid for today and at work.
  void ExInit(const std::string& id);
  // From its record, at the start and after a daily reset. An unpaid ranger rests, and may ask for a raise.
  void ExInit(const RangerData& record);
  // Once a second: changes between work and rest when it is time.
  void Tick();

  const RangerData& Data() const { return data_; }
  // Brings back a cycle stamp that a wrong clock left ahead; true when it did. Saves nothing.
  bool KeepTimesBehind(double now);
  // The record as the save holds it.
  std::string GetData() const;
  const PropertyXiaKe& GetPropertyXiaKe() const;
  virtual RangerSchedule Schedule() const;

  // Whether it is at work now. An unpaid ranger never is.
  bool OnWorking() const { return state_ == State::Work; }
  // What the schedule alone calls for.
  State GetState() const;
  // Seconds or uses of work, and seconds of rest, at an intimacy level.
  int WorkTimeAt(int level) const;
  int RestTimeAt(int level) const;
  float RangerWorkTime() const { return rangerWorkTime_; }
  float RangerRestTime() const { return rangerRestTime_; }
  // Seconds into the cycle or the rest; the uses left while a counted ranger works.
  double GetTime() const;
  // For such a time: the seconds or uses that are left, and the share that is gone.
  double GetCountDown(double time) const;
  double GetCountDownPro(double time) const;

  int GetSkillNum() const { return data_.StartType2RemindTime; }
  // False, and nothing changes, when fewer uses are left. The last use begins the rest.
  bool UseSkill(int uses);

  // With `next`, after one more raise.
  int GetSalary(bool next) const;
  // The percent chance of a raise each day. With `next`, at the next intimacy level, if there is one.
  int GetRaiseSalaryPro(bool next) const;
  // True once today's salary is paid. A shortage is told to the player.
  bool Pay();

  int GetLevel() const;
  void AddExp(int points);
  // Marks a story's reward as claimed. Stories count from 1.
  void GetIngot(int story);
  // The question that awaits an answer, drawn now if there is none.
  const PropertyXiakeQuestion* GetXiakeQuestion();
  void SetQuestionNull();

  // It has gone to work or to rest; true when the player should see it happen.
  Signal<bool> Moved;
  Signal<> Ticked;
  Signal<> IntimacyGained;

 protected:
  // An override calls the base first.
  virtual void Work(bool effect);
  virtual void Rest(bool effect);
  // For an effect that needs no occasion. No ranger has one at present.
  virtual void AutoSkill() {}

 private:
  void ExInitBase();
  void RollForRaise();
  void Upgrade();
  double SinceTimeTrick() const;
  void Save() const;

  RangerData data_;
  State state_ = State::Rest;
  bool hasRedPoints_ = false;
  float rangerWorkTime_ = 0;
  float rangerRestTime_ = 0;
};

}  // namespace wuguan
