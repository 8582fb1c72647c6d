#pragma once

#include <deque>
#include <optional>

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
  // Adds the amount to a toast of that message and colour that is still waiting, or else queues one, so
  // that quick presses do not leave a long train of toasts behind them.
  void AddAmountTip(ExcelTextType type, bool isGreen, int amount);
  void AddDiscipleTip();
  // Does not wait in the queue, and shows nothing for a change of 0.
  void AddPowerTip(int nowPower, int changePower);

  // Once in a while, however often saves fail meanwhile.
  void SaveRefused(std::error_code reason) override;

 private:
  struct Toast {
    std::string text;
    bool isGreen;
    // For a toast of an amount.
    std::optional<ExcelTextType> type = std::nullopt;
    int amount = 0;
  };

  void OnInit() override;
  void FixedUpdate() override;
  // How far above or below its usual place a toast of that size appears, and how far it rises, so as to
  // keep clear of the words of the screen beneath, or else to cover the least of them.
  struct Place {
    float offset;
    float rise;
  };
  Place ClearPlace(Vec2 size) const;

  Node Ept_Show = Find("Ept_Show");
  Ept_PowerTip& powerTip_ = Find("Ept_PowerTip").Bind<Ept_PowerTip>();
  std::deque<Toast> tipList_;
  int stepsSinceToast_ = 0;
  int stepsSinceSaveTip_ = -1;
};

}  // namespace wuguan
