#pragma once

#include "frame/ui/UIElement.h"

namespace wuguan {

// A label whose number counts to each new value in a second.
class CountingText : public Component {
 public:
  using Component::Component;

  void Show(int value) {
    shown_ = value;
    MyText(Self()).Format(value);
  }

  // From the number on show.
  void CountTo(int value) {
    count_.Kill();
    count_ = Tween::Count(Life(), shown_, value, kSeconds, [this](int step) { Show(step); });
  }

 private:
  static constexpr float kSeconds = 1;

  int shown_ = 0;
  Tween count_;
};

}  // namespace wuguan
