#pragma once

#include "frame/ui/IPanelMenus.h"

namespace wuguan {

// The page on which trainees are turned into a disciple.
class DiscipleTransPanel : public IPanelMenus {
 public:
  using IPanelMenus::IPanelMenus;

 private:
  void Awake() override;
  void OnOpen() override { Refresh(); }
  void Refresh() const;
  void Test();
  void Convert(bool noSeat);
};

}  // namespace wuguan
