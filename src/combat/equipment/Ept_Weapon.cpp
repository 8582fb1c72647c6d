/*
 * A card has two faces, empty and filled, and each Init switches both, so the same card can be
 * filled again after a change. The filled one words its button by who wears the piece.
 */
#include "combat/equipment/Ept_Weapon.h"

#include "combat/equipment/Ept_Suit.h"
#include "combat/equipment/Wardrobe.h"
#include "disciples/roster/Disciple.h"
#include "tables/equipment/PropertyEquipment.h"
#include "tables/equipment/PropertyEquipmentPackage.h"

namespace wuguan {

void Ept_Weapon::Init() {
  Filled.SetActive(false);
  Empty.SetActive(true);
}

void Ept_Weapon::Init(const Disciple& dressed, const Equipment& piece, Button::Handler onTap) {
  // Wearers are compared by address, so dressed must be the very object that the piece points to.
  const State state = !piece.Wearer              ? State::NoWear
                      : piece.Wearer == &dressed ? State::MyWear
                                                 : State::OtherWear;
  Filled.SetActive(true);
  Empty.SetActive(false);
  piece_.Init(piece.Type);
  EquipmentEffectInit(piece.Type);

  Text_Wearer.SetActive(state == State::OtherWear);
  if (state == State::OtherWear) Text_Wearer.Format(piece.Wearer->Name());
  Image(Btn_Wear.Find("Img_Face")).SetSprite(state == State::MyWear ? "btn_yellow" : "btn_green");
  MyText(Btn_Wear.Find("Text_Label")).Text(state == State::MyWear ? 1 : 0);
  Btn_Wear.OnClick(std::move(onTap));
}

void Ept_Weapon::EquipmentEffectInit(const PropertyEquipmentType& piece) {
  // A piece without a known slot borrows the wording for WuQi.
  const auto slot = piece.GetEquipmentType().value_or(EquipmentType::WuQi);
  Text_Effect.Text(MakeTextArguments(Wardrobe::Power(piece)), static_cast<int>(slot));

  const PropertyEquipment* row = piece.GetEquipment();
  // With no table row or no matching suit, both suit texts are blanked, so a refilled card keeps
  // nothing from its previous piece.
  const auto* suit = row ? PropertyEquipmentPackageManager::Load().Find(row->SuitID()) : nullptr;
  Text_Suit.SetText(suit ? suit->Name() : "");
  Text_SuitEffect.SetText(suit ? Ept_Suit::EffectText(*suit) : "");
}

}  // namespace wuguan
