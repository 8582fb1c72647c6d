#pragma once

#include "frame/ui/PanelKit.h"

namespace wuguan {

// The post house: the letters that wait, and the desk at which to write another.
class LetterPanel : public Panel<> {
 public:
  static constexpr GameFunction kFunction = GameFunction::Letters;

  using Panel::Panel;

  void Refresh() const;
  static void RefreshIfOpen();

 private:
  void ButtonAddListener() override;
  void OnOpen() override { Refresh(); }
  void Write() const;

  MyText Text_RemindTime = Find("Text_RemindTime");
};

}  // namespace wuguan
