#pragma once

#include "frame/ui/UIPanel.h"

namespace wuguan {

// The dig game's field, with the digs that are left and the hint.
class MineGamePanel : public Panel<> {
 public:
  using Panel::Panel;

  void ShowField() const;
  void ShowTip() const;

 private:
  void OnInit() override { RecycleList = {Ept_Game, flying_}; }
  void ButtonAddListener() override;
  void OnOpen() override;
  void Dig(int position) const;
  void Fly(const Node& from, const std::string& itemId) const;

  Node Ept_Game = Find("Ept_Game");
  Node flying_ = Find("Flying");
  MyText Text_RemindPower = Find("Text_RemindPower");
  MyText Text_Tip = Find("Text_Tip");
  Node Text_NoTip = Find("Text_NoTip");
};

// Asks whether to leave what is undug and go down to the next field.
class MineGameNextLevelPanel : public Panel<> {
 public:
  using Panel::Panel;

 private:
  void ButtonAddListener() override;
};

}  // namespace wuguan
