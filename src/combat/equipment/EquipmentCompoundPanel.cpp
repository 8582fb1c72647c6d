/*
 * Draws the state of an EquipmentForge and passes taps on to it. A tap changes the forge first,
 * then RefreshChoice redraws the marks and slots; RefreshEquipment also rebuilds the cards and is
 * needed once the list itself has changed. Cards are known by their position in forge_.Cards(), so
 * the children of Content must stay in that same order.
 */
#include "combat/equipment/EquipmentCompoundPanel.h"

#include "combat/equipment/Ept_EquipmentCompound.h"
#include "combat/equipment/Ept_EquipmentMaterial.h"
#include "frame/kit/AudioManager.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/rewards/RewardDetailPanel.h"
#include "frame/ui/widgets/TextAdapt.h"
#include "tables/core/PropertyPropertyType.h"

namespace wuguan {

REGISTER_SCREEN(EquipmentCompoundPanel);

void EquipmentCompoundPanel::ButtonAddListener() {
  OnClick("Btn_Compound", [this] { FillOrCompound(); });
  OnClick("Btn_AddCapacity", [this] {
    // The forge reads the capacity only in its constructor, so the purchase shows once OnOpen has
    // built a new one.
    if (EquipmentForge::BuyCapacity()) Open();
  });
  for (int slot = 0; slot < EquipmentForge::kMaterials; ++slot) {
    Button(MaterialSlot(slot)).OnClick([this, slot] {
      // Looked up at the tap, since the slot's card changes; a tap on an empty slot does nothing.
      if (const auto card = forge_.Material(slot)) Toggle(*card);
    });
  }
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

void EquipmentCompoundPanel::OnOpen() {
  forge_ = EquipmentForge();
  Find("Text_Cost")
      .Bind<TextAdapt>()
      .Show(PropertyPropertyType::YuanBao, EquipmentForge::kCapacityPrice, true);
  RefreshEquipment();
}

Node EquipmentCompoundPanel::MaterialSlot(int slot) const {
  return Find("Ept_EquipmentMaterial" + std::to_string(slot + 1));
}

void EquipmentCompoundPanel::Toggle(int card) {
  forge_.Toggle(card);
  RefreshChoice();
}

void EquipmentCompoundPanel::FillOrCompound() {
  const auto result = forge_.Compound();
  // With fewer than three chosen the button fills the slots instead, and a second tap forges.
  if (!result) {
    forge_.Fill();
    RefreshChoice();
    return;
  }
  RefreshEquipment();
  AudioManager::Instance().PlayEffect("Music_Cast");
  RewardDetailPanel::Present({{result->EquipmentID, 1}});
}

void EquipmentCompoundPanel::RefreshEquipment() {
  FactoryManager::RecycleAllChild(Content);
  const std::vector<Equipment>& cards = forge_.Cards();
  for (int card = 0; card < std::ssize(cards); ++card) {
    FactoryManager::GetTemplateScriptSync<Ept_EquipmentCompound>(Content).Init(
        cards[card], [this, card] { Toggle(card); });
  }
  Text_Capacity.Format(std::ssize(cards), forge_.Capacity());
  Img_NoEquipment.SetActive(cards.empty());
  RefreshChoice();
}

void EquipmentCompoundPanel::RefreshChoice() {
  const auto cards = Content.GetInChildren<Ept_EquipmentCompound>();
  // Child n shows card n, which holds because RefreshEquipment recycles the old cards before
  // adding new ones in order.
  for (int card = 0; card < std::ssize(cards); ++card)
    cards[card]->Mark(forge_.Chosen(card), forge_.Locked(card));

  for (int slot = 0; slot < EquipmentForge::kMaterials; ++slot) {
    const auto card = forge_.Material(slot);
    MaterialSlot(slot).Bind<Ept_EquipmentMaterial>().Show(card ? std::optional(forge_.Cards()[*card])
                                                               : std::nullopt);
  }
  const auto result = forge_.Result();
  Find("Ept_EquipmentGet")
      .Bind<Ept_EquipmentMaterial>()
      .Show(result ? std::optional(Equipment{*result}) : std::nullopt);
  Find("Img_Glow").SetActive(result.has_value());
  Text_Compound.Text(result ? 1 : 0);
}

}  // namespace wuguan
