// One hired ranger at a time, in a carousel of them all, over the pages of gifts, talent, salary, talk and
// stories.
#pragma once

#include "frame/ui/PanelKit.h"
#include "frame/ui/widgets/MoveableScrollRect.h"
#include "hall/rangers/HeartUp.h"
#include "hall/rangers/RangerPages.h"

namespace wuguan {

struct RangerDetailPanelData {
  enum Page { Gifts = 1, Talent, Salary, Stories, Talk };

  // Null stands for the first one hired.
  IRanger* Ranger = nullptr;
  // An unpaid ranger opens on the salary page, whatever this asks.
  int Panel = Gifts;
};

// The carousel of portraits.
class RangerDetailMSR : public MoveableScrollRect {
 public:
  using MoveableScrollRect::MoveableScrollRect;

  std::function<void()> AfterMove;

 private:
  void DoAfterMove() override {
    if (AfterMove) AfterMove();
  }
};

class RangerDetailPanel : public Panel<RangerDetailPanelData> {
 public:
  using Panel::Panel;

  static constexpr GameFunction kFunction = GameFunction::Rangers;
  static std::optional<ExcelTextType> Refusal();

 private:
  void OnInit() override;
  void ButtonAddListener() override;
  void OnOpen() override;
  void ChangeRanger(IRanger& ranger, int page);
  void Refresh();
  void ExpRefresh();
  void OpenRangers() const { Ept_RangersLock.SetActive(false); }

  template <class Page>
  Page& BindPage(std::string_view tab) {
    return Find(TypeName<Page>()).template Bind<Page>(&tabs_, Find(tab), &ranger_);
  }

  IRanger* ranger_ = nullptr;
  // Ends when another ranger is shown.
  Scope shown_;
  IPanelBuildingsMark tabs_;
  // In the order of RangerDetailPanelData::Page.
  std::array<RangerPage*, 5> pages_{&BindPage<GiftPanel>("Btn_Gift"), &BindPage<TalentPanel>("Btn_Talent"),
                                    &BindPage<SalaryPanel>("Btn_Salary"), &BindPage<StorePanel>("Btn_Store"),
                                    &BindPage<ConversationPanel>("Btn_Conversation")};
  ScrollView Rangers = Find("Rangers");
  RangerDetailMSR& carousel_ = Rangers.Bind<RangerDetailMSR>(Find("Image_Left"), Find("Image_Right"));
  // Covers the carousel against drags while the screen settles.
  Node Ept_RangersLock = Find("Ept_RangersLock");
  Tween unlock_;
  HeartUp& hearts_ = Find("HeartUp").Bind<HeartUp>();
  Image Img_Working = Find("Img_Working");
  Label Text_RangerName = Find("Text_RangerName");
  Slider Sld_Exp = Find("Sld_Exp");
  MyText Text_Exp = Find("Text_Exp");
  MyText Text_Level = Find("Text_Level");
};

}  // namespace wuguan
