// What a prayer has done to each disciple's luck.
#pragma once

#include "disciples/prayer/Prayer.h"
#include "frame/ui/UIPanel.h"

namespace wuguan {

struct LunvaleNiangPrayFinalPanelData {
  std::vector<Prayer::Blessing> Disciples;
};

class LunvaleNiangPrayFinalPanel : public Panel<LunvaleNiangPrayFinalPanelData> {
 public:
  using Panel::Panel;

 private:
  void OnInit() override { RecycleList = {rows_}; }
  void ButtonAddListener() override;
  void OnOpen() override;
  void AddRow(const Prayer::Blessing& blessing) const;

  Node rows_ = Find("Disciples");
};

}  // namespace wuguan
