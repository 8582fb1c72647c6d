#pragma once

#include "engine/scene/Node.h"
#include "hall/guests/GuideTriggers.h"

namespace wuguan {

// The tutorial. Each step is a talk that opens when its situation arises, and ends once the player has done
// what the talk asks.
class GuideSystem final : public IGuideTriggers {
 public:
  // Takes up the stored step, and opens its talk if that is due, or passes it if its end already holds.
  GuideSystem();
  static GuideSystem& Instance() { return Runtime::State<GuideSystem>(); }

  // What the hand points at now: the next thing to tap for the step whose talk has been read, if any.
  Node HandTarget() const;

  static bool SatisfyTrigger(int step);
  static bool SatisfyEnd(int step);
  void JudgeSatisfyTrigger(int step) override;
  void JudgeSatisfyEnd(int step) override;

 private:
  void OpenTalkIfDue();
  void OpenTalk();
  void TalkClose();
  void End();
  bool Save() const;
  void ShowHand();

  int guideIndex_ = 1;
  bool seeGuide_ = false;
  bool finishGuide_ = false;
  Node hand_;
  Scope scope_;
};

}  // namespace wuguan
