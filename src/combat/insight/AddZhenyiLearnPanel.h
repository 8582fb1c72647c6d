#pragma once

#include "frame/ui/UIPanel.h"

namespace wuguan {

class Disciple;

struct AddZhenyiLearnPanelData {
  wuguan::Disciple* Disciple = nullptr;
};

// Picks the owned insight card that a disciple reads next.
class AddZhenyiLearnPanel : public Panel<AddZhenyiLearnPanelData> {
 public:
  using Panel::Panel;

 private:
  void OnInit() override { RecycleList = {Content}; }
  void ButtonAddListener() override;
  void OnOpen() override;

  void Choose(const std::string& cardId);

  Node Content = Find("Content");
};

}  // namespace wuguan
