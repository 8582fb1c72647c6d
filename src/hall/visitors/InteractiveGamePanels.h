#pragma once

// The screens of the special guests' six games.

#include "frame/ui/UIPanel.h"
#include "hall/visitors/SmallGames.h"

namespace wuguan {

struct InteractiveGamePanelData : UIPanelData {
  const PropertySpecialGuest* SpecialGuest = nullptr;
};

// What the six share: the guest's portrait and words, and the close button.
class InteractiveGamePanel : public Panel<InteractiveGamePanelData> {
 public:
  using Panel::Panel;

 protected:
  virtual void Begin() = 0;
  const PropertySpecialGuest& Guest() const { return *Data().SpecialGuest; }
  // For the games that last one opening.
  void EndVisit() const;

 private:
  void OnOpen() final;
};

// The drive-away bar.
class InteractiveGame1Panel : public InteractiveGamePanel {
 public:
  using InteractiveGamePanel::InteractiveGamePanel;

 private:
  void Begin() override;
  void FixedUpdate() override;
  void Strike();
  void ShowGauge() const;

  Node Img_Pin = Find("Img_Pin");
  std::optional<DriveAwayBar> bar_;
};

// The dice wager.
class InteractiveGame2Panel : public InteractiveGamePanel {
 public:
  using InteractiveGamePanel::InteractiveGamePanel;

 private:
  void Begin() override;
  void StartTurn() const;
  void ShowBet() const;
  void Roll();

  Button Btn_Do = Find("Btn_Do");
  Button Btn_AddMoney = Find("Btn_AddMoney");
  Image Img_MyTouZi = Find("Img_MyTouZi");
  Image Img_EnemyTouZi = Find("Img_EnemyTouZi");
  DiceWager wager_;
};

// The prize wheel.
class InteractiveGame3Panel : public InteractiveGamePanel {
 public:
  using InteractiveGamePanel::InteractiveGamePanel;

 private:
  void Begin() override;
  void FixedUpdate() override;
  void OnClose() override { Stop(); }
  void Draw();
  void Stop();
  void Turn(float degrees) const;
  void ShowLabels() const;

  Node Img_Turntable = Find("Img_Turntable");
  Button Btn_Draw = Find("Btn_Draw");
  std::vector<PropertyType> prizes_;
  // Of the spin that is running.
  std::optional<PropertyType> reward_;
  float firstRound_ = 0;
  float newSpeed_ = 0;
  float acceleration_ = 0;
};

// Coin tapping.
class InteractiveGame4Panel : public InteractiveGamePanel {
 public:
  using InteractiveGamePanel::InteractiveGamePanel;

 private:
  void Begin() override;
  void OnClose() override;
  void ShowTime(float share) const;
  void Tap();

  Button Btn_click = Find("Btn_click");
  int value_ = 0;
};

// A gift for an advert.
class InteractiveGame5Panel : public InteractiveGamePanel {
 public:
  using InteractiveGamePanel::InteractiveGamePanel;

 private:
  void Begin() override;
  void OnClose() override;
};

// The pedlar's offers.
class InteractiveGame6Panel : public InteractiveGamePanel {
 public:
  using InteractiveGamePanel::InteractiveGamePanel;

 private:
  void Begin() override;
  void OnClose() override;
  void Buy(const PropertySellType& offer);

  ScrollView Goods = Find("Goods");
};

}  // namespace wuguan
