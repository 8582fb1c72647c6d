#pragma once

#include <optional>
#include <string>

#include "persistence/values/TaskType.h"
#include "playtest/Hands.h"

namespace wuguan {

class Disciple;

// Plays as a regular player would, by touches alone and without adverts or the premium shop. It reads the
// game's state to decide, and never changes it.
class Steward {
 public:
  // Begins at the title screen.
  explicit Steward(Playtest& play) : play_(play), hands_(play) {}

  // Three visits of ten minutes, and the night; ends at the title screen. Returns the evening's standing.
  std::string PlayDay();
  // From the title screen: does the chores, round after round, for about that long.
  void Visit(double seconds);
  // Reputation, copper, power, stage and plot level, and the stage's open tasks.
  static std::string Standing();
  // How long the first visit ran before a guest's fee was picked up.
  std::optional<double> SecondsToFirstCoins() const { return secondsToFirstCoins_; }

 private:
  void ServeGuests();
  void ClaimStageTasks();
  void BuyManual();
  void BuyFacility();
  void EmptyBowl();
  void ReceiveSpecialGuest();
  void Recruit();
  void LevelDisciples();
  void FollowPlot();
  void LearnTalent();
  void AnswerLetter();
  void WelcomeTravellers();
  void HireRanger();
  void TalkToRanger();
  void GiveRangerAGift();
  void MeetChallenger();
  void ClimbLadder();
  void BreakThrough();
  void LearnSkill();
  void WorkForge();
  void TendTemple();
  void BuyInsight();
  void ReadInsight();
  void Compound();

  void ReturnToMainHall();
  bool OpenDisciple(const Disciple& disciple);
  // Goes where the stage's open task of that type leads. False when there is none.
  bool FollowTask(TaskType type);
  // On the screen before a fight: fills the formation and begins.
  void Fight();
  void WatchFight();

  Playtest& play_;
  Hands hands_;
  double arrived_ = 0;
  std::optional<double> secondsToFirstCoins_;
};

}  // namespace wuguan
