#pragma once

#include "combat/battle/BattleArena.h"
#include "combat/battle/HallBanner.h"
#include "combat/battle/Outcome.h"
#include "combat/battle/PKPanelData.h"
#include "combat/battle/TeamBattle.h"
#include "frame/ui/UIPanel.h"

namespace wuguan {

// The team battle of the formation in use. The battle is decided as the screen opens, and played back round
// by round. Closing it before the end is giving up.
class PKPanel : public Panel<PKPanelData> {
 public:
  using Panel::Panel;

 private:
  // The variants of the next-round button's text.
  enum Caption { kNextRound, kLeave, kNextRoundIn, kLeaveIn };

  void OnInit() override;
  void ButtonAddListener() override;
  void OnOpen() override;
  void OnClose() override;

  void StartQuence();
  void BeginBout(int index);
  void RoundDone();
  void RollRoundNumber();
  void ShowScore(BySide<int> score) const;
  void TheMatchBattleEnd();
  void Skip();
  // Presses the next-round button after three seconds.
  void CountDown(Caption caption);
  void StopCountDown();
  const Round& CurrentRound() const { return report_.Rounds.at(index_ - 1); }

  BattleReport report_;
  Outcome outcome_;
  int index_ = 0;  // of the next round to play
  bool ended_ = false;
  Tween sequence_;
  Tween countDown_;

  BattleArena& arena_ = Find("Ept_Arena").Bind<BattleArena>();
  BySide<HallBanner*> banners_{&Find("Ept_MyHall").Bind<HallBanner>(),
                               &Find("Ept_EnemyHall").Bind<HallBanner>()};
  BySide<MyText> scores_{Find("Text_MyScore"), Find("Text_EnemyScore")};
  BySide<Image> verdicts_{Find("Img_MyResult"), Find("Img_EnemyResult")};
  BySide<Node> strips_{Find("Trans_MyRoundBuff"), Find("Trans_EnemyRoundBuff")};
  Node Ept_RoundMask = Find("Ept_RoundMask");
  Node Trans_Rounds = Find("Trans_Rounds");
  MyText Text_Round = Find("Text_Round");
  MyText Text_LastRound = Find("Text_LastRound");
  ScrollView Ept_Bouts = Find("Ept_Bouts");
  ScrollView Ept_SkipResults = Find("Ept_SkipResults");
  Button Btn_NextRound = Find("Btn_NextRound");
  MyText Text_NextRound = Find("Text_NextRound");
  Node Btn_Skip = Find("Btn_Skip");
  Node Btn_GiveUp = Find("Btn_GiveUp");
};

}  // namespace wuguan
