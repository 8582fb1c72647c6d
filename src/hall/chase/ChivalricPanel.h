#pragma once

#include "frame/ui/UIPanel.h"

namespace wuguan {

class ChaseEvent;
class Trans_Animation;

struct ChivalricPanelData : UIPanelData {};

// The chase: a ranger runs after thieves along an endless road, and word of it brings guests to the hall.
class ChivalricPanel : public Panel<ChivalricPanelData> {
 public:
  using Panel::Panel;

 private:
  void OnInit() override;
  void ButtonAddListener() override;
  void OnOpen() override;
  void OnClose() override;

  // Starts a chase unless one is playing. False when chasing cannot go on.
  bool Hit();
  void ShowTokens() const;
  void OpenShop() const;
  void ShowTalk();
  void TryClose();

  MyText Text_RemindedPower = Find("Text_RemindedPower");
  MyText Text_Talk = Find("Text_Talk");
  Node Ept_GuestTalk = Find("Ept_GuestTalk");

  ChaseEvent* button_ = nullptr;
  Trans_Animation* scene_ = nullptr;
  Tween talk_;
  bool hitting_ = false;
};

}  // namespace wuguan
