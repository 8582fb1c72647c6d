#pragma once

#include <functional>
#include <optional>
#include <string>

#include "persistence/values/TaskType.h"
#include "playtest/Hands.h"

namespace wuguan {

class Disciple;
class PropertyEquipment;

// Plays as a regular player would, by touches alone and without adverts or the premium shop. It reads the
// game's state to decide, and never changes it.
class Steward {
 public:
  // Begins at the title screen.
  explicit Steward(Playtest& play) : play_(play), hands_(play) {}

  // Three visits of ten minutes, and the night; ends at the title screen. Returns the evening's standing.
  // `evening` runs at the end of the last visit, before the night's resets.
  std::string PlayDay(const std::function<void()>& evening = {});
  // From the title screen: does the chores, round after round, for about that long.
  void Visit(double seconds);
  // Reputation, copper, power, stage and plot level, the ladder, and the stage's open tasks.
  std::string Standing() const;
  // How long the first visit ran before a guest's fee was picked up.
  std::optional<double> SecondsToFirstCoins() const { return secondsToFirstCoins_; }
  // The most ladder bouts lost in a row at one level on the day being played.
  int MostLadderLossesInARow() const { return mostLadderLosses_; }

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
  // Opens the tiers, fills the open slots and raises the talents worn, while the points last.
  void LearnTalents();
  void AnswerLetter();
  void WelcomeTravellers();
  void HireRanger();
  void PayRangers();
  void TalkToRanger();
  void GiveRangerAGift();
  void MeetChallenger();
  void ClimbLadder();
  // The card, from 1, of the larger of the buffs on offer.
  int LargerBuffOnOffer();
  // Out of tokens: takes the free ones or buys one with what is spare. False when none came.
  bool RestockLadderTokens();
  void TrainDisciples();
  void BreakThrough(const Disciple& disciple);
  // Into the strongest spare piece for each slot.
  void Dress(Disciple& disciple);
  // Learns a skill for an empty slot, or raises the one there.
  void TrainSkill(Disciple& disciple, int slot);
  void LearnSkill();
  // The daily and weekly tasks, their chests and the pass's free track.
  void ClaimPass();
  void Chase();
  void Dig();
  void WorkForge();
  // The affordable piece that the formation gains most by.
  static const PropertyEquipment* PieceToCast();
  void TendTemple();
  void BuyInsight();
  // The dearest card on the stall that the copper left by the facilities pays for. False when none is.
  bool BuyDearestCard();
  // New offers for a token, the free one or one bought with copper.
  bool RerollStall();
  static int DearestCard();
  void ReadInsight();
  void Compound();

  // The copper kept for the cheapest facility or the next manual on sale.
  static int Reserve();
  void ReturnToMainHall();
  bool OpenDisciple(const Disciple& disciple);
  // Goes where the stage's open task of that type leads. False when there is none.
  bool FollowTask(TaskType type);
  // On a screen with the formation's button: takes every open place that someone can fill.
  void FillFormation();
  // On the screen before a fight: fills the formation and begins.
  void Fight();
  void WatchFight();

  Playtest& play_;
  Hands hands_;
  double arrived_ = 0;
  std::optional<double> secondsToFirstCoins_;
  int ladderLosses_ = 0, mostLadderLosses_ = 0;
};

}  // namespace wuguan
