// A hired ranger's figure: it paces about its own post in the main hall at work and the tiger hall at rest,
// under a bar that counts its uses or its rest down. A tap opens the ranger's screen.
#pragma once

#include "frame/ui/UIElement.h"
#include "hall/walkers/IPeople.h"

namespace wuguan {

class IRanger;

class RangerWalker : public IPeople {
 public:
  RangerWalker(Node node, IRanger& ranger) : IPeople(std::move(node), "Ranger"), ranger_(ranger) {}

  // Gives a figure to every ranger who is hired, now or later. The hall must be in place.
  static void EnterHall();

  bool OnWorking() const override;
  // Two places beside its own post in the area, so that eight rangers and their plates stand apart.
  std::vector<Vec2> OwnStops(PathArea area) const override;

 private:
  static void Spawn(IRanger& ranger, bool effect);

  void Update() override;
  void TakePlace(bool effect);
  // Its post's place among the posts of an area.
  int PostIndex() const;
  void ShowCountDown() const;
  // At work somewhere else than in the hall.
  bool Away() const;

  IRanger& ranger_;
  Node Go_CountDown = Find("Go_CountDown");
  Slider SL_CountDown = Find("SL_CountDown");
  Image Img_SliderColor = Find("Img_SliderColor");
  MyText Text_CountDown = Find("Text_CountDown");
  Node Ept_Unpaid = Find("Ept_Unpaid");
  Node Ept_Away = Find("Ept_Away");
};

}  // namespace wuguan
