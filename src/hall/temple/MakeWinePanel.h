// The choice of a wine for an idle vat, with its four materials and the price of those that are missing.
#pragma once

#include <array>

#include "frame/ui/UIPanel.h"

namespace wuguan {

class PropertyWine;
class WineVat;

// One of the wines on offer, marked when its materials are all in store.
class Ept_ChoiceWine : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(const PropertyWine& wine);
  void ChoiceOr(bool chosen) const { Find("Ept_Choice").SetActive(chosen); }
};

// One material of the chosen wine.
class Ept_MakeWineMaterial : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(const std::string& item, const PropertyWine& wine);
  // Before a wine is chosen.
  void Init();

 private:
  void SetEmpty(bool empty) const;

  Image Img_Bg = Find("Img_Bg");
  Image Img_Property = Find("Img_Property");
  Label Text_Material = Find("Text_Material");
  MyText Text_Owned = Find("Text_Owned");
};

struct MakeWinePanelData {
  // The temple's vats outlive this screen.
  WineVat* EBtnPMakeWine = nullptr;
};

class MakeWinePanel : public Panel<MakeWinePanelData> {
 public:
  using Panel::Panel;

 private:
  void OnInit() override { NeedMoneyUI = true; }
  void ButtonAddListener() override;
  void OnOpen() override;
  // Null for no choice.
  void SetWine(const PropertyWine* wine);
  void Begin(bool (WineVat::*brew)(const PropertyWine&));

  Node WineList = Find("WineList");
  MyText Text_Recipe = Find("Text_Recipe");
  MyText Text_YuanBaoNum = Find("Text_YuanBaoNum");
  std::array<Node, 4> materials_{Find("Ept_MakeWineMaterial1"), Find("Ept_MakeWineMaterial2"),
                                 Find("Ept_MakeWineMaterial3"), Find("Ept_MakeWineMaterial4")};
  const PropertyWine* wine_ = nullptr;
};

// The ground of an item cell in the wine's grade; the plainest for no wine.
std::string WineGradeSprite(const PropertyWine* wine);

}  // namespace wuguan
