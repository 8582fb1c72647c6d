#pragma once

#include <queue>

#include "frame/ui/UIPanel.h"
#include "frame/ui/tips/Ept_PowerTip.h"
#include "persistence/seams/SaveTrouble.h"
#include "tables/core/PropertyPropertyType.h"

namespace wuguan {

// Shows the game's toasts one after another, above everything else. Callers use GameToolsSystem::Tip.
class TipPanel : public Panel<>, public ISaveTrouble {
 public:
  using Panel::Panel;

  void AddTip(std::string tip, bool isGreen);
  void AddTip(ExcelTextType type, bool isGreen, const TextArguments& args);
  void AddTip(PropertyPropertyType lacking, bool isGreen);
  void AddDiscipleTip();
  // Does not wait in the queue, and shows nothing for a change of 0.
  void AddPowerTip(int nowPower, int changePower);

  // Once in a while, however often saves fail meanwhile.
  void SaveRefused(std::error_code reason) override;

 private:
  struct Toast {
    std::string text;
    bool isGreen;
  };

  void OnInit() override;
  void FixedUpdate() override;

  Node Ept_Show = Find("Ept_Show");
  Ept_PowerTip& powerTip_ = Find("Ept_PowerTip").Bind<Ept_PowerTip>();
  std::queue<Toast> tipList_;
  int stepsSinceToast_ = 0;
  int stepsSinceSaveTip_ = -1;
};

}  // namespace wuguan
