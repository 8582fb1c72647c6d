#pragma once

#include "combat/battle/HallBanner.h"
#include "combat/battle/Outcome.h"
#include "combat/battle/Ring.h"
#include "combat/duel/Duel.h"
#include "combat/duel/ZhangMenBattlePanelData.h"
#include "frame/ui/UIPanel.h"

namespace wuguan {

// Plays a duel of hall masters back, blow by blow. Closing it before the end is giving up.
class ZhangMenBattlePanel : public Panel<ZhangMenBattlePanelData> {
 public:
  using Panel::Panel;

 private:
  struct Corner {
    HallBanner* banner;
    Image portrait;
    Slider hp;
    Slider slowHP;  // trails behind, to show what the blow took
    MyText hpText;
    MyText blowText;
    Node perfect;
    Image verdict;
  };
  Corner FindCorner(const std::string& side) const;

  void OnInit() override { PopPanel = false; }
  void ButtonAddListener() override;
  void OnOpen() override;
  void OnClose() override;

  void PlayRound(std::size_t index);
  void Land(const Duel::Exchange& exchange) const;
  void ShowHP(Side side, int hp) const;
  void Skip();
  void Final();

  Duel duel_;
  Outcome outcome_;
  bool win_ = false;
  Tween anim_;

  Ring& ring_ = Find("Anim_Fight").Bind<Ring>();
  BySide<Corner> corners_{FindCorner("My"), FindCorner("Enemy")};
  MyText Text_Round = Find("Text_Round");
  Node Btn_Close = Find("Btn_Close");
  Node Btn_Skip = Find("Btn_Skip");
  Node Btn_GiveUp = Find("Btn_GiveUp");
};

}  // namespace wuguan
