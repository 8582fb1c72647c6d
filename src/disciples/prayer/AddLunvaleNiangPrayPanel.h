// The choice of a disciple for one place at the shrine.
#pragma once

#include "frame/ui/UIPanel.h"

namespace wuguan {

class Disciple;

struct AddLunvaleNiangPrayPanelData {
  std::vector<Disciple*> Disciples;
  std::function<void(Disciple&)> Action;
};

class AddLunvaleNiangPrayPanel : public Panel<AddLunvaleNiangPrayPanelData> {
 public:
  using Panel::Panel;

 private:
  void OnInit() override { RecycleList = {list_.Content()}; }
  void ButtonAddListener() override;
  void OnOpen() override;

  ScrollView list_ = Find("Disciples");
  Node Ept_NoDisciple = Find("Ept_NoDisciple");
};

}  // namespace wuguan
