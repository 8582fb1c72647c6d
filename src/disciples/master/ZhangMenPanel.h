#pragma once

#include "disciples/master/ZhangMenRules.h"
#include "disciples/widgets/Popup.h"
#include "frame/ui/PanelKit.h"

namespace wuguan {

// The hall master's screens share one record, so that none writes over another's change.
using SharedMaster = std::shared_ptr<ZhangMenSystem>;

struct MasterPanelData {
  SharedMaster ZhangMenSystem;
};

// One of the five talent slots. The last character of its name is its number.
class Ept_ZhangMenTalent : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(const SharedMaster& master) const;
};

// The hall master: the hall's name, the reputation level and the talent slots.
class ZhangMenPanel : public Popup<> {
 public:
  static constexpr GameFunction kFunction = GameFunction::ZhangMen;
  using Popup::Popup;

  void Refresh() const;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;

  SharedMaster zhangMenSystem_;
};

// Renames the hall.
class ChangeWuGuanNamePanel : public Popup<MasterPanelData> {
 public:
  using Popup::Popup;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;

  TextField IF_ChangeName = Find("IF_ChangeName");
};

}  // namespace wuguan
