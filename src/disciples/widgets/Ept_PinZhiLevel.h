#pragma once

#include "frame/ui/UIElement.h"

namespace wuguan {

struct DiscipleData;

// The character of an aptitude grade, in the grade's colours.
class Ept_PinZhiLevel : public UIElement {
 public:
  using UIElement::UIElement;

  // Shows the last character of `name`. One without colours of its own takes those of `grade`.
  void Init(std::string_view name, std::string_view grade = {}) const;
  // Fills the three widgets of an AptitudeRow.
  static void ShowRow(const Node& row, const DiscipleData& record);
};

}  // namespace wuguan
