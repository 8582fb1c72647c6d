#pragma once

#include "frame/ui/Fade.h"
#include "frame/ui/UIPanel.h"

namespace wuguan {

// The comic of the first start: four pages whose pictures fade in one by one. A tap finishes the page, or
// turns it.
class OpeningAnimationPanel : public Panel<> {
 public:
  using Panel::Panel;

 private:
  static constexpr int kPageCount = 4;

  void ButtonAddListener() override;
  void OnOpen() override { OpenPanel(index_); }
  void OpenPanel(int page);
  void Tap();
  void FadeIn(const Fade& group, Ease ease = Ease::OutQuad) const;

  Fade Img4_3{{Find("Img4_3/Text_Motto"), Find("Img4_3/Text_Ending")}, {Find("Img4_3/Img_Banner")}};
  Tween animation_;
  int index_ = 1;
};

}  // namespace wuguan
