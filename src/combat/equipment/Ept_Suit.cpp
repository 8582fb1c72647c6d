/*
 * Fills a suit's line from a SuitChoice, whose parts pair an equipment id with the owned piece, if
 * there is one.
 */
#include "combat/equipment/Ept_Suit.h"

#include "combat/equipment/Ept_Equipment.h"
#include "disciples/roster/Disciple.h"
#include "tables/equipment/PropertyEquipmentPackage.h"

namespace wuguan {

std::string Ept_Suit::EffectText(const PropertyEquipmentPackage& suit) {
  return FixedText("Ept_Suit.Effect", suit.WaiBai(), suit.NeiBai(), suit.QingBai());
}

void Ept_Suit::Init(const SuitChoice& choice, Button::Handler onWear) {
  Text_Suit.SetText(choice.Suit->Name());
  Text_SuitEffect.SetText(EffectText(*choice.Suit));
  for (int slot = 0; slot < std::ssize(choice.Parts); ++slot) {
    const auto& [id, piece] = choice.Parts[slot];
    auto& widget = Parts.Child(slot).Find("Ept_Equipment").Bind<Ept_Equipment>();
    widget.Init(id, 0);
    // Has to follow Init, which clears the grey.
    widget.SetGrey(!piece);
    // Three cases: the wearer's name, in the bag when owned but unworn, or missing when there is
    // no piece.
    Label(Parts.Child(slot).Find("Text_Wearer"))
        .SetText(piece && piece->Wearer ? piece->Wearer->Name()
                                        : FixedText(piece ? "Ept_Suit.InBag" : "Ept_Suit.Missing"));
  }
  // Relies on the order of Availability: whatever ranks above Worn looks grey.
  Btn_Wear.SetLook(choice.Level() > SuitChoice::Availability::Worn ? "grey" : "green");
  Btn_Wear.OnClick(std::move(onWear));
}

}  // namespace wuguan
