#pragma once

#include "frame/kit/EventCenter.h"
#include "frame/ui/UIPanel.h"
#include "tables/core/PropertyPropertyType.h"

namespace wuguan {

// The money bar: copper, reputation and YuanBao, each counting to its new total.
class UIMoneyPanel : public Panel<> {
 public:
  using Panel::Panel;

 private:
  void OnInit() override;
  void ButtonAddListener() override;
  // Just above the main screen.
  void OnOpen() override { Self().SetSiblingIndex(1); }

  void Follow(std::string_view text, PropertyPropertyType kind, EventType change) const;
};

}  // namespace wuguan
