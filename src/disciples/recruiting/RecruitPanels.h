#pragma once

// The screens from a conversion to the welcome. Those in between have no way back, which would lose the
// recruit.
#include "disciples/widgets/Popup.h"
#include "frame/ui/IButtonGroup.h"
#include "persistence/values/DiscipleData.h"

namespace wuguan {

class PropertyDiziCareer;

struct ThreeDiscipleSeatLessPanelData {
  std::function<void()> DoAfterContinue;
};

// Warns that a conversion without a free seat yields only fragments.
class ThreeDiscipleSeatLessPanel : public Popup<ThreeDiscipleSeatLessPanelData> {
 public:
  using Popup::Popup;

 private:
  void ButtonAddListener() override;
};

struct DiscipleUpdateTipPanelData {
  bool SuiPian = false;  // no seat is free, so fragments are given
};

// Reveals the recruit's sex and element.
class DiscipleUpdateTipPanel : public Panel<DiscipleUpdateTipPanelData> {
 public:
  using Panel::Panel;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;

  bool isMan_ = false;
  Encoded element_;
  PropertyType fragments_;
};

struct DiscipleTestPanelData {
  bool IsMan = false;
  Encoded Xing;
};

// Rolls the three aptitudes, and again for an advert.
class DiscipleTestPanel : public Panel<DiscipleTestPanelData> {
 public:
  using Panel::Panel;

  // 0 to 4 for 金, 木, 水, 火, 土.
  static int GetXingType(std::string_view name);

 private:
  void ButtonAddListener() override;
  void OnOpen() override;
  void Roll();
  int RerollsLeft() const;

  int rolls_ = 0;
  DiscipleData recruit_;
};

// The card of a career on offer.
class Ept_Profession : public IButtonGroup {
 public:
  using IButtonGroup::IButtonGroup;

  void Init(const PropertyDiziCareer& career, IButtonGroupMark& group, bool isMan);
  void OnButtonClick() override;
  void OnButtonClose() override { ShowChosen(false); }

  Encoded CareerID;

 private:
  void ShowChosen(bool chosen) const;
};

struct DiscipleCharacterPanelData {
  wuguan::DiscipleData DiscipleData;
};
using DiscipleIntroductionDialogPanelData = DiscipleCharacterPanelData;

// Gives the recruit a career and a name.
class DiscipleCharacterPanel : public Panel<DiscipleCharacterPanelData> {
 public:
  using Panel::Panel;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;
  void DrawName() const;
  void Confirm();

  TextField IF_Name = Find("IF_Name");
  Node Professions = Find("Professions");
  IButtonGroupMark careers_;
};

// The recruit's first words. Leaving it puts the recruit on the roster.
class DiscipleIntroductionDialogPanel : public Panel<DiscipleIntroductionDialogPanelData> {
 public:
  using Panel::Panel;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;
  void PlayOpenMusic() override;
};

}  // namespace wuguan
