/*
 * Moves a group's selection to the clicked button through the mark its members share.
 */
#include "frame/ui/IButtonGroup.h"

namespace wuguan {

IButtonGroup* IButtonGroupMark::ButtonGroup() const { return selected_.Get<IButtonGroup>(); }

void IButtonGroup::OnButtonClick() {
  if (!ButtonGroupMark) return;
  // A second click on the selected button closes that same button, so an override must draw the
  // selected look after this call.
  if (IButtonGroup* selected = ButtonGroupMark->ButtonGroup()) selected->OnButtonClose();
  ButtonGroupMark->selected_ = Self();
}

void IButtonGroup::Awake() {
  Button(Self()).OnClick([this] { OnButtonClick(); });
}

}  // namespace wuguan
