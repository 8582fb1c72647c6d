#pragma once

#include "frame/ui/UIElement.h"

namespace wuguan {

class Disciple;
class PropertySkill;

// One of a disciple's three skill slots. The last character of its name is its number.
class Ept_Skill : public UIElement {
 public:
  enum class State { Lock, Plus, Has };
  using UIElement::UIElement;

  // An open slot, with its skill or empty.
  void Init(const PropertySkill* skill, Disciple& disciple);
  // A locked slot.
  void Init(Disciple& disciple);

 private:
  void Awake() override;
  int Number() const { return ComponentName().back() - '0'; }
  void Show(State state, Disciple& disciple);

  State state_ = State::Lock;
  Disciple* disciple_ = nullptr;
};

}  // namespace wuguan
