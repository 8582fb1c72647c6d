/*
 * Looks up the widgets of the premium shop while the panel is constructed and leaves the drawing
 * to OnOpen. YuanBaoText and ShowFreeClaims stand apart because a change of balance runs them
 * again.
 */
#pragma once

#include "frame/ui/UIPanel.h"
#include "frame/ui/rewards/Ept_PropertyGot.h"
#include "frame/ui/widgets/CountingText.h"

namespace wuguan {

// The premium shop: six tiers of YuanBao and the daily free claims.
class YuanBaoShopPanel : public Panel<> {
 public:
  using Panel::Panel;

 private:
  // Ept_Pay is the parent of the tier cells that OnOpen creates.
  void OnInit() override { RecycleList = {Ept_Pay}; }
  void ButtonAddListener() override;
  void OnOpen() override;

  void YuanBaoText();
  void ShowFreeClaims() const;

  CountingText& Text_YuanBao = Find("Text_YuanBao").Bind<CountingText>();
  Ept_PropertyGot& Ept_FreeYuanBaoGot = Find("Ept_FreeYuanBaoGot").Bind<Ept_PropertyGot>();
  MyText Text_FreeYuanBaoTime = Find("Text_FreeYuanBaoTime");
  Button Btn_FreeYuanBao = Find("Btn_FreeYuanBao");
  Node Ept_Pay = Find("Ept_Pay");
};

}  // namespace wuguan
