#pragma once

#include "disciples/widgets/IPanelDisciple.h"

namespace wuguan {

// The page on which trainees are turned into a disciple.
class DiscipleTransPanel : public IPanelDisciple {
 public:
  using IPanelDisciple::IPanelDisciple;

 private:
  void Awake() override;
  void OnOpen() override { Refresh(); }
  // A flash that a close cut short does not glow on in the next open.
  void OnDisable() override { Find("Img_Glow").SetOpacity(0); }
  void Refresh() const;
  void Test();
  void Convert(bool noSeat);
};

}  // namespace wuguan
