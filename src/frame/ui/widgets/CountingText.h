#pragma once

#include "frame/ui/UIElement.h"

namespace wuguan {

// A label whose number counts to each new value in a second.
class CountingText : public Component {
 public:
  using Component::Component;

  // The label is laid out for the number that shows when the window draws, or when something reads it.
  void Show(int value) {
    shown_ = value;
    written_ = true;
    Self().ChangeBeforeShown([text = MyText(Self()), value] { text.Format(value); });
  }

  // From the number on show.
  void CountTo(int value) {
    count_.Kill();
    // A count over a few coins stays on each number for several frames, and a label laid out again costs.
    count_ = Tween::Count(Life(), shown_, value, kSeconds, [this](int step) {
      if (step != shown_ || !written_) Show(step);
    });
  }

 private:
  static constexpr float kSeconds = 1;

  int shown_ = 0;
  bool written_ = false;
  Tween count_;
};

}  // namespace wuguan
