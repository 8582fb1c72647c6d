#pragma once

// The screens that choose a talent school or start it over.
#include "disciples/master/ZhangMenPanel.h"

namespace wuguan {

// A school's seal and name.
class Ept_TalentType : public UIElement {
 public:
  using UIElement::UIElement;

  // Null for none.
  void Init(const PropertyTalentSchool* school) const;
};

// The list of schools.
class ChoiceTalentTypePanel : public Popup<MasterPanelData> {
 public:
  using Popup::Popup;

 private:
  void OnOpen() override;
};

struct TalentTypeDetailPanelData {
  const PropertyTalentSchool* TalentType = nullptr;
  SharedMaster ZhangMenSystem;
  bool ShowButton = false;
};

// Describes a school and, with ShowButton, offers it.
class TalentTypeDetailPanel : public Popup<TalentTypeDetailPanelData> {
 public:
  using Popup::Popup;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;
};

// Returns every talent point, for a price.
class ResetTalentPanel : public Popup<MasterPanelData> {
 public:
  using Popup::Popup;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;
};

}  // namespace wuguan
