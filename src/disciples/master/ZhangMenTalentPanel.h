#pragma once

#include "disciples/master/ZhangMenPanel.h"

namespace wuguan {

struct ZhangMenTalentPanelData {
  int Index = 0;  // of the slot that the tree was opened from
  SharedMaster ZhangMenSystem;
};

// A talent's cell in the tree.
class Ept_Talent : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(const PropertyTalent& talent, const ZhangMenTalentPanelData& tree) const;
};

// The talent tree of the chosen school, in tiers. It is drawn afresh from the record after every change, so
// nobody holds on to a cell.
class ZhangMenTalentPanel : public Popup<ZhangMenTalentPanelData> {
 public:
  using Popup::Popup;

  // Redraws the tree if it is open.
  static void Redraw();

 private:
  void ButtonAddListener() override;
  void OnOpen() override;
  void OnClose() override;

  ZhangMenSystem& Master() const { return *Data().ZhangMenSystem; }
  void MakeTalent() const;
  void Refresh() const;
  void RecycleTree() const;
  void OpenSchools() const;

  Node Tiers = Find("TalentList");
};

struct ZhangMenTalentUpdatePanelData {
  const wuguan::PropertyTalent* PropertyTalent = nullptr;
  ZhangMenTalentPanelData Tree;
};

// Learns, raises and equips one talent.
class ZhangMenTalentUpdatePanel : public Popup<ZhangMenTalentUpdatePanelData> {
 public:
  using Popup::Popup;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;

  ZhangMenRules Rules() const { return ZhangMenRules(*Data().Tree.ZhangMenSystem); }
  void ShowLevel(std::string_view card, int level) const;
};

}  // namespace wuguan
