/*
 * Lets the player pick a wine and start it in the vat passed in by the opener. Choosing an entry
 * redraws the marks, materials, recipe and price together, and both start buttons share one path
 * that differs in the vat method it calls. The vat decides whether brewing can begin; the panel
 * closes when it does.
 */
#include "hall/temple/MakeWinePanel.h"

#include <fmt/format.h>

#include "frame/data/DataManager.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/Tools.h"
#include "frame/ui/rewards/Ept_PropertyGot.h"
#include "hall/temple/WineVat.h"
#include "tables/ExcelSystem.h"
#include "tables/temple/PropertyWine.h"

namespace wuguan {

REGISTER_SCREEN(MakeWinePanel);

std::string WineGradeSprite(const PropertyWine* wine) {
  // Sprites count from 1: the wine at index 2 gets ColorBg_3, and no wine gets ColorBg_1.
  return fmt::format("ColorBg_{}", wine ? PropertyWineManager::Load().IndexOfWineManager(*wine) + 1 : 1);
}

void Ept_ChoiceWine::Init(const PropertyWine& wine) {
  Label(Find("Text_Wine")).SetText(wine.Name());
  Image(Find("Img_Bg")).SetSprite(WineGradeSprite(&wine));
  Image(Find("Img_Wine")).SetSprite(Ept_PropertyGot::GetSprite(wine.ID()));
  Find("Img_CouldMakeWine").SetActive(WineVat::LackMaterialNum(wine) == 0);
}

void Ept_MakeWineMaterial::Init(const std::string& item, const PropertyWine& wine) {
  const int owned = DataManager().GetPropertyNum(item);
  SetEmpty(false);
  Img_Bg.SetSprite(WineGradeSprite(&wine));
  Img_Property.SetSprite(Ept_PropertyGot::GetSprite(item));
  Img_Property.SetGrey(owned <= 0);
  if (const PropertyProperty* row = ExcelSystem::GetPropertyProperty(item))
    Text_Material.SetText(row->Name());
  Text_Owned.Format(owned);
  Text_Owned.SetColor(GameToolsSystem::CostColorBlack(owned > 0));
}

void Ept_MakeWineMaterial::Init() {
  SetEmpty(true);
  Img_Bg.SetSprite(WineGradeSprite(nullptr));
}

void Ept_MakeWineMaterial::SetEmpty(bool empty) const {
  Find("Img_Plus").SetActive(empty);
  Img_Property.SetActive(!empty);
  Text_Material.SetActive(!empty);
  Text_Owned.SetActive(!empty);
}

void MakeWinePanel::ButtonAddListener() {
  OnClick("Btn_MakeWine", [this] { Begin(&WineVat::Brew); });
  OnClick("Btn_SupplyMaterial", [this] { Begin(&WineVat::SupplyAndBrew); });
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

void MakeWinePanel::OnOpen() {
  // Without a vat there is nothing to brew in, and SetWine would dereference null.
  if (!Data().EBtnPMakeWine) return CloseSelf();
  for (int position = 0; const Node& entry : WineList.Children()) {
    const PropertyWine* wine = PropertyWineManager::Load().At(position++);
    // Entries pair with table rows by position; those beyond the last row are hidden and stay
    // unbound.
    entry.SetActive(wine != nullptr);
    if (!wine) continue;
    entry.Bind<Ept_ChoiceWine>().Init(*wine);
    Button(entry.Find("Img_Material")).OnClick([this, wine] { SetWine(wine); });
  }
  // Clears the choice of an earlier opening. It comes after the loop because SetWine looks for the
  // bound entries.
  SetWine(nullptr);
}

void MakeWinePanel::SetWine(const PropertyWine* wine) {
  wine_ = wine;
  // Repeats the pairing by position made in OnOpen, so both walks must keep the same order.
  for (int position = 0; const Ept_ChoiceWine* entry : WineList.GetInChildren<Ept_ChoiceWine>())
    entry->ChoiceOr(PropertyWineManager::Load().At(position++) == wine);
  for (std::size_t slot = 0; slot < materials_.size(); ++slot) {
    auto& material = materials_[slot].Bind<Ept_MakeWineMaterial>();
    // The slot indexes the wine's materials directly, so a wine needs at least as many materials
    // as there are cells.
    wine ? material.Init(wine->Materials()[slot], *wine) : material.Init();
  }

  if (wine) {
    // The time shown is this vat's own, with its best level already taken off.
    Text_Recipe.Format(wine->Name(), Tools::TimeStr(Data().EBtnPMakeWine->BrewSeconds(*wine), true));
  } else {
    Text_Recipe.Text(1);
  }
  // Covers the missing materials alone: two missing at 5 ingots each cost 10, and a full store
  // costs 0.
  const int price = wine ? WineVat::SupplyPrice(*wine) : 0;
  Text_YuanBaoNum.Format(price);
  Text_YuanBaoNum.SetColor(
      GameToolsSystem::CostColorBlack(DataManager().PropertyEnough(PropertyPropertyType::YuanBao, price)));
}

void MakeWinePanel::Begin(bool (WineVat::*brew)(const PropertyWine&)) {
  if (!wine_) return GameToolsSystem::Tip(ExcelTextType::ChooseLunvaleNiang);
  // A refused brew returns false and leaves the panel open with the choice intact.
  if ((Data().EBtnPMakeWine->*brew)(*wine_)) CloseSelf();
}

}  // namespace wuguan
