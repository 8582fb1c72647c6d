/*
 * Declares the ladder's main panel. Opening it runs Refresh, which is public so that callbacks
 * from other panels can redraw it after a battle, a purchase or a choice of buff.
 */
#pragma once

#include "frame/ui/PanelKit.h"

namespace wuguan {

// The daily sparring ladder.
class DailyChallengePanel : public Panel<> {
 public:
  using Panel::Panel;

  static constexpr GameFunction kFunction = GameFunction::DailyChallenge;
  // The ladder is fought by a full formation.
  static std::optional<ExcelTextType> Refusal();

  // Const, since it changes only what the widgets show and never the progress.
  void Refresh() const;

 private:
  void ButtonAddListener() override;
  void OnOpen() override { Refresh(); }
  void Challenge();

  MyText Text_RemainedChallengeTime = Find("Text_RemainedChallengeTime");
  MyText Text_Progress = Find("Text_Progress");
  MyText Text_Challenge = Find("Text_Challenge");
  Node Text_Cleared = Find("Text_Cleared");
  Node Ept_DailyChallengeEnemies = Find("Ept_DailyChallengeEnemies");
  Figure Fig_Rival = Find("Fig_Rival");
};

}  // namespace wuguan
