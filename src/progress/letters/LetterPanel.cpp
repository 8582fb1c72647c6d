/*
 * Draws the post house and handles its buttons. Refresh reads the paper count and the pending
 * letters anew and fills the numbered pigeonholes, and a filled one opens LetterDetailPanel for
 * its letter. Writing goes through LetterSystem::Write, which takes the paper; the letter itself
 * is saved later, when the sending scene is tapped away.
 */
#include "progress/letters/LetterPanel.h"

#include "disciples/roster/DiscipleSystem.h"
#include "disciples/widgets/Ept_PropertyDisciple.h"
#include "frame/data/DataManager.h"
#include "frame/ui/GameToolsSystem.h"
#include "online/shops/LimitBuyPanel.h"
#include "persistence/records/SaveSystemDisciple.h"
#include "progress/letters/LetterBookPanel.h"
#include "progress/letters/LetterDetailPanel.h"
#include "progress/letters/LetterScenes.h"

namespace wuguan {
namespace {

// One pigeonhole of the post house.
class Ept_LetterDisciple : public UIElement {
 public:
  using UIElement::UIElement;

  // Null for an empty one.
  void Init(const LetterType* letter) const {
    // A letter whose writer can't be found is drawn as an empty pigeonhole, the same as no letter.
    const Disciple* writer = letter ? DiscipleSystem::GetDisciple(letter->DiscipleID) : nullptr;
    Find("Ept_Filled").SetActive(writer);
    Find("Ept_Empty").SetActive(!writer);
    Btn_Click.SetInteractable(writer);
    if (!writer) return;
    card_.Init(*writer);
    // The letter is copied into the handler because the pointer leads into a vector local to
    // Refresh, which is gone by the time of a tap.
    Btn_Click.OnClick([letter = *letter] { PanelDock::OpenPanel<LetterDetailPanel>({.Letter = letter}); });
  }

 private:
  Button Btn_Click = Find("Btn_Click");
  Ept_PropertyDisciple& card_ = Find("Ept_PropertyDisciple").Bind<Ept_PropertyDisciple>();
};

}  // namespace

REGISTER_SCREEN(LetterPanel);

void LetterPanel::Refresh() const {
  Text_RemindTime.Format(DataManager().GetPropertyNum(PropertyPropertyType::XinZhi));
  const std::vector<LetterType> letters = LetterSystem::Pending();
  // Slots past the last letter get null and so are cleared: with two letters, slots 0 and 1 fill
  // Ept_LetterDisciple1 and 2, and the rest show empty.
  for (std::size_t slot = 0; slot < DiscipleSave::kMostLetters; ++slot) {
    Find(fmt::format("Ept_LetterDisciple{}", slot + 1))
        .Bind<Ept_LetterDisciple>()
        .Init(slot < letters.size() ? &letters[slot] : nullptr);
  }
}

void LetterPanel::RefreshIfOpen() {
  if (const auto* panel = PanelDock::GetOpenPanel<LetterPanel>()) panel->Refresh();
}

void LetterPanel::ButtonAddListener() {
  OnClick("Btn_WhiteLetter", [this] { Write(); });
  OnClick("Btn_AddTime", [] {
    PanelDock::OpenPanel<LimitBuyPanel>({.Type = PropertyPropertyType::XinZhi, .Redraw = RefreshIfOpen});
  });
  OnClick("Btn_LetterBook", [] { PanelDock::OpenPanel<LetterBookPanel>(); });
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

void LetterPanel::Write() const {
  if (const auto refusal = LetterSystem::Write()) return GameToolsSystem::Tip(*refusal);
  // Shows the paper just spent; the pigeonholes change once the scene has saved the letter.
  Refresh();
  PanelDock::OpenPanel<LetterInbetweeningPanel>();
}

}  // namespace wuguan
