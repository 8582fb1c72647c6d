/*
 * Lets the player look through the talent schools, choose one, or pay to take the talents back.
 * The list opens a detail panel for a school and passes on the shared record, so that the choice
 * changes the same object the other screens hold. ZhangMenRules decides and charges; after a
 * success the panels redraw the talent screen and close.
 */
#include "disciples/master/SchoolPanels.h"

#include "disciples/master/ZhangMenTalentPanel.h"
#include "frame/ui/widgets/TextAdapt.h"
#include "tables/talents/PropertyTalentSchool.h"

namespace wuguan {

REGISTER_SCREEN(ChoiceTalentTypePanel);
REGISTER_SCREEN(TalentTypeDetailPanel);
REGISTER_SCREEN(ResetTalentPanel);

void Ept_TalentType::Init(const PropertyTalentSchool* school) const {
  // Without a school the seal falls back to a plain round picture, and the label switches to its
  // second text.
  Image(Find("Img_TalentType"))
      .SetSprite(school ? "TalentType_" + std::to_string(school->GetID()) : "ui_round");
  MyText(Find("Text_TalentType")).Text(school ? school->Name() : std::string(), school ? 0 : 1);
}

void ChoiceTalentTypePanel::OnOpen() {
  const Node list = Find("TalentTypeList");
  RecycleList = {list};
  // The list is filled from the table at each opening, so earlier entries go first or they would
  // appear twice.
  FactoryManager::RecycleAllChild(list);
  for (const PropertyTalentSchool& school : PropertyTalentSchoolManager::Load().Rows()) {
    const Node offer = FactoryManager::GetTemplateSync("Ept_SchoolOffer", {}, list);
    offer.Find("Ept_TalentType").Bind<Ept_TalentType>().Init(&school);
    // The handler refers to the table's own row, which must outlive the list, and holds its own
    // share of the record.
    Button(offer.Find("Btn_Choice")).OnClick([&school, master = Data().ZhangMenSystem] {
      PanelDock::OpenPanel<TalentTypeDetailPanel>({&school, master, true});
    });
  }
}

void TalentTypeDetailPanel::ButtonAddListener() {
  CloseOn("Btn_GiveUp");
  OnClick("Btn_Choice", [this] {
    // A refusal leaves both panels open, so the player can still go back to another school.
    if (!ZhangMenRules(*Data().ZhangMenSystem).ChooseSchool(*Data().TalentType)) return;
    if (auto* list = PanelDock::GetOpenPanel<ChoiceTalentTypePanel>()) list->Close();
    ZhangMenTalentPanel::Redraw();
    CloseSelf();
  });
}

void TalentTypeDetailPanel::OnOpen() {
  // With ShowButton false the panel only describes the school: the choice, the way out of it and
  // the warning are all hidden.
  for (const char* offer : {"Btn_Choice", "Btn_GiveUp", "Text_Warning"})
    Find(offer).SetActive(Data().ShowButton);
  Label(Find("Text_Des")).SetText(Data().TalentType->Description());
  Find("Ept_TalentType").Bind<Ept_TalentType>().Init(Data().TalentType);
}

void ResetTalentPanel::ButtonAddListener() {
  CloseOn("Btn_GiveUp");
  OnClick("Btn_Reset", [this] {
    if (!ZhangMenRules(*Data().ZhangMenSystem).Reset()) return;
    ZhangMenTalentPanel::Redraw();
    CloseSelf();
  });
}

void ResetTalentPanel::OnOpen() {
  Find("Text_Cost").Bind<TextAdapt>().Show(PropertyPropertyType::YuanBao, ZhangMenRules::ResetCost(), true);
}

}  // namespace wuguan
