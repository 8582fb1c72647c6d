#pragma once

#include "combat/battle/Fighter.h"
#include "frame/ui/UIElement.h"

namespace wuguan {

// One place of a formation: a platform, and whoever stands on it.
class Ept_BattleArrayDisciple : public UIElement {
 public:
  using UIElement::UIElement;

  void Init() const { Show(State::Empty); }
  void Init(const Fighter& disciple) const;
  // Locked until that reputation level.
  void Init(int level) const;
  // The disciple alone, as it is carried to another place.
  void TempInit(const Fighter& disciple) const;

 private:
  enum class State { Empty, NoEmpty, Lock };

  void Show(State state) const;

  Image Img_Platform = Find("Img_Platform");
  Node Ept_Empty = Find("Ept_Empty");
  Node Ept_Lock = Find("Ept_Lock");
  MyText Text_Lock = Find("Text_Lock");
  Node Ept_Disciple = Find("Ept_Disciple");
  Figure Fig_Disciple = Find("Fig_Disciple");
  Image Img_Wuxing = Find("Img_Wuxing");
  Label Text_Name = Find("Text_Name");
};

}  // namespace wuguan
