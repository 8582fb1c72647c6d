// The shrine: the wine on offer, and the three places of the disciples who pray.
#pragma once

#include "disciples/prayer/Prayer.h"
#include "frame/ui/PanelKit.h"

namespace wuguan {

// One place: a disciple, room for one, or the offer to open it.
class Ept_LunvaleNiangPrayDisciple : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(const Prayer& prayer, int slot);

 private:
  // So that the card is not filled again at every step.
  const Disciple* shown_ = nullptr;
  Image Img_Seat = Find("Img_Seat");
  Node Ept_Exist = Find("Ept_Exist");
  Node Ept_Plus = Find("Ept_Plus");
  Node Ept_AdPlus = Find("Ept_AdPlus");
  MyText Text_Lucky = Find("Text_Lucky");
  Label Text_CountDown = Find("Text_CountDown");
};

struct LunvaleNiangPrayPanelData {
  // Takes the first place. May be null.
  wuguan::Disciple* Disciple = nullptr;
};

class LunvaleNiangPrayPanel : public Panel<LunvaleNiangPrayPanelData> {
 public:
  using Panel::Panel;

  static constexpr GameFunction kFunction = GameFunction::Prayer;
  // Until the shrine is built.
  static std::optional<ExcelTextType> Refusal();

  // An advert's reward: opens one more place, whether or not the screen is still there.
  static void UnLock();

 private:
  void ButtonAddListener() override;
  void OnOpen() override;
  void OnClose() override;
  void FixedUpdate() override { ShowSlots(); }
  void OnSlot(int slot);
  void Pray();
  void ShowSlots();
  void ShowWine() const;

  Prayer prayer_;
  std::vector<Node> slots_ = Find("Slots").Children();
  Image Img_LunvaleNiang = Find("Img_LunvaleNiang");
  Image Img_LunvaleNiangBg = Find("Img_LunvaleNiangBg");
  MyText Text_LunvaleNiangDes = Find("Text_LunvaleNiangDes");
  Node Text_NoWine = Find("Text_NoWine");
};

}  // namespace wuguan
