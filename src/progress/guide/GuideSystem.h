#pragma once

#include "hall/guests/GuideTriggers.h"

namespace wuguan {

// The tutorial. Each step is a talk that opens when its situation arises, and ends once the player has done
// what the talk asks.
class GuideSystem final : public IGuideTriggers {
 public:
  // Takes up the stored step, and opens its talk if that is due.
  GuideSystem();
  static GuideSystem& Instance() { return Runtime::State<GuideSystem>(); }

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

  int guideIndex_ = 1;
  bool seeGuide_ = false;
  bool finishGuide_ = false;
  Scope scope_;
};

}  // namespace wuguan
