// The five pages of a ranger's detail screen.
#pragma once

#include <array>

#include "frame/ui/IPanelBuildings.h"

namespace wuguan {

class IRanger;
class PropertyGift;

// A page about the ranger whom the screen shows at the moment.
class RangerPage : public IPanelBuildings {
 public:
  // Takes the address of the screen's ranger pointer, not the ranger, since the pages are built
  // while that pointer is still null.
  RangerPage(Node node, IPanelBuildingsMark* group, Node tab, IRanger* const* ranger)
      : IPanelBuildings(std::move(node), group, std::move(tab)), ranger_(ranger) {}

  // Redraws the page from the ranger's present state. It runs on opening and again after a change
  // made on the page.
  virtual void Refresh() = 0;

 protected:
  // The screen must have chosen a ranger before this is called; neither pointer is checked.
  IRanger& Ranger() const { return **ranger_; }
  void OnOpen() override { Refresh(); }

 private:
  // Belongs to the screen and must outlive the page. When the screen switches rangers, the page
  // sees the new one at its next read.
  IRanger* const* ranger_;
};

// One gift in its slot: picture, name, experience and the number owned, with a button that works
// only while that number is above zero.
class Ept_Gift : public UIElement {
 public:
  using UIElement::UIElement;

  // Can be called again on the same slot to show new counts or another gift. The action is run by
  // the button.
  void Init(const PropertyGift& gift, std::function<void()> give);

 private:
  Button button_ = Find("Button");
  Label Text_Gift = Find("Text_Gift");
  MyText Text_Exp = Find("Text_Exp");
  MyText Text_Num = Find("Text_Num");
};

class GiftPanel : public RangerPage {
 public:
  using RangerPage::RangerPage;
  void Refresh() override;

 private:
  // Filled from the left; slots without a gift are hidden.
  std::array<Node, 4> gifts_{Find("Ept_Gift1"), Find("Ept_Gift2"), Find("Ept_Gift3"), Find("Ept_Gift4")};
};

// The ranger's skill with its rest and work times, now and at the next level.
class TalentPanel : public RangerPage {
 public:
  using RangerPage::RangerPage;
  void Refresh() override;

 private:
  Label Text_Talent = Find("Text_Talent");
  Label Text_Description = Find("Text_Description");
  MyText Text_CD = Find("Text_CD");
  MyText Text_Duaration = Find("Text_Duaration");
};

// The ranger's pay and the button that settles it, which is disabled once the salary is paid.
class SalaryPanel : public RangerPage {
 public:
  using RangerPage::RangerPage;
  void Refresh() override;

 private:
  MyText Text_Salary = Find("Text_Salary");
  MyText Text_RaiseSalary = Find("Text_RaiseSalary");
  Button Btn_Pay = Find("Btn_Pay");
  // Looked up under the button, not under the page.
  MyText Text_Pay = Btn_Pay.Find("Text_Label");
};

// The pending question with its three answers, and the tokens that answering costs.
class ConversationPanel : public RangerPage {
 public:
  using RangerPage::RangerPage;
  void Refresh() override;

 private:
  void OnOpen() override;

  MyText Text_RemindTime = Find("Text_RemindTime");
  Label Text_Question = Find("Text_Question");
  Label Text_One = Find("Text_One");
  Label Text_Two = Find("Text_Two");
  Label Text_Three = Find("Text_Three");
  MyText Text_Des = Find("Text_Des");
};

// The stories that intimacy has opened, one at a time, each with its reward.
class StorePanel : public RangerPage {
 public:
  using RangerPage::RangerPage;
  void Refresh() override;

 private:
  // The layout must have a Btn_Story and a Story node for each number from 1 to this.
  static constexpr int kStories = 5;

  // Stories count from 1; 0 shows none.
  void ShowStory(int story);
  void Claim();

  MyText Text_Explain = Find("Text_Explain");
  Node Text_NoStory = Find("Text_NoStory");
  Button Img_Ingot = Find("Img_Ingot");
  MyText Text_Claim = Img_Ingot.Find("Text_Label");
  // The story on view, which Claim pays for.
  int story_ = 0;
};

}  // namespace wuguan
