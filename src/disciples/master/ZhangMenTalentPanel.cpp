/*
 * Draws the talent tree of a school and the popup that learns, raises and equips one talent. Both
 * panels work on the same ZhangMenSystem record, carried in their data, and leave the decision on
 * each change to ZhangMenRules. After a change the popup calls ZhangMenTalentPanel::Redraw, which
 * runs OnOpen again: MakeTalent recycles and rebuilds the rows, then Refresh sets the bar, the
 * points and the button. The slot index that the tree was opened with travels through each cell
 * into the popup, where Equip needs it.
 */
#include "disciples/master/ZhangMenTalentPanel.h"

#include "disciples/master/SchoolPanels.h"
#include "disciples/widgets/Ept_PropertySkill.h"
#include "frame/data/DataManager.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/widgets/TextAdapt.h"
#include "tables/skills/PropertySkillTalentLevel.h"
#include "tables/talents/PropertyTalent.h"
#include "tables/talents/PropertyTalentSchool.h"
#include "tables/talents/PropertyTalentTotalLevel.h"

namespace wuguan {

REGISTER_SCREEN(ZhangMenTalentPanel);
REGISTER_SCREEN(ZhangMenTalentUpdatePanel);

namespace {

// The points that reaching a total level takes in all.
int PointsFor(int totalLevel) {
  // Level 1 sits at position 0, so level 3 reads position 2. Where At gives null, the answer is 0
  // points.
  const auto* row = PropertyTalentTotalLevelManager::Load().At(totalLevel - 1);
  return row ? row->GetPoint() : 0;
}

}  // namespace

void Ept_Talent::Init(const PropertyTalent& talent, const ZhangMenTalentPanelData& tree) const {
  const int level = ZhangMenRules(*tree.ZhangMenSystem).LevelOf(talent);
  const auto& line = Find("Ept_PropertySkill").Bind<Ept_PropertySkill>();
  line.Init(talent);
  // Level 0 means not learnt: the icon turns grey and the lock shows.
  line.Img_Icon.SetGrey(level == 0);
  Find("Img_Lock").SetActive(level == 0);
  Find("Img_Equipment").SetActive(tree.ZhangMenSystem->IsUsing(talent.ID()));
  // Pips count from 0, so at level 2 pips 0 and 1 are yellow and the others are empty rings.
  for (const Image pip : Find("Pips").Children())
    pip.SetSprite(pip.SiblingIndex() < level ? "circle_yellow" : "circle_grid");
  // The handler copies the tree's data but holds the talent by reference, so the talent's table
  // row must outlive the cell.
  Button(Self()).OnClick([&talent, tree] {
    PanelDock::OpenPanel<ZhangMenTalentUpdatePanel>({&talent, tree});
  });
}

// Static, so that the popup can call it without holding the tree. Going through OnOpen renews the
// cells and the figures together.
void ZhangMenTalentPanel::Redraw() {
  if (auto* tree = PanelDock::GetOpenPanel<ZhangMenTalentPanel>()) tree->OnOpen();
}

void ZhangMenTalentPanel::ButtonAddListener() {
  OnClick("Btn_Update", [this] {
    if (ZhangMenRules(Master()).RaiseTotalLevel()) Redraw();
  });
  OnClick("Btn_ChangeTalentType", [this] { OpenSchools(); });
  OnClick("Btn_CurrentTalent", [this] {
    const PropertyTalentSchool* school = Master().GetTalentType();
    // Without a school there are no details to show, so the tap leads to the choice of one.
    if (!school) return OpenSchools();
    PanelDock::OpenPanel<TalentTypeDetailPanel>({school, Data().ZhangMenSystem, false});
  });
  OnClick("Btn_ResetTalent", [this] { PanelDock::OpenPanel<ResetTalentPanel>({Data().ZhangMenSystem}); });
}

void ZhangMenTalentPanel::OnOpen() {
  MakeTalent();
  Refresh();
}

void ZhangMenTalentPanel::OnClose() {
  RecycleTree();
  if (auto* screen = PanelDock::GetOpenPanel<ZhangMenPanel>()) screen->Refresh();
}

void ZhangMenTalentPanel::OpenSchools() const {
  // The price is checked before the list opens, so a player who is short gets the tip instead.
  // Nothing is paid here.
  if (!DataManager().PropertyEnough(PropertyPropertyType::YuanBao, ZhangMenRules(Master()).SchoolCost())) {
    return GameToolsSystem::Tip(PropertyPropertyType::YuanBao);
  }
  PanelDock::OpenPanel<ChoiceTalentTypePanel>({Data().ZhangMenSystem});
}

void ZhangMenTalentPanel::MakeTalent() const {
  const PropertyTalentSchool* school = Master().GetTalentType();
  const int cost = ZhangMenRules(Master()).SchoolCost();
  Find("Ept_TalentType").Bind<Ept_TalentType>().Init(school);
  Find("Img_EmptyTalent").SetActive(!school);
  MyText(Find("Text_ChangeTalentType")).Text(school ? 1 : 0);
  Find("Text_FreeChangeTalentType").SetActive(cost == 0);
  Find("Text_Price").SetActive(cost > 0);
  Find("Text_Price").Bind<TextAdapt>().Show(PropertyPropertyType::YuanBao, cost, true);
  // The old rows must go before the early return, or a tree without a school would still show
  // them, and before the loop, or a redraw would add a second set.
  RecycleTree();
  if (!school) return;
  for (const auto& [tier, talents] : PropertyTalentManager::Load().GetTalents(school->ID())) {
    const Node row = FactoryManager::GetTemplateSync("Ept_TalentLevel", {}, Tiers);
    // A tier is lit once the total level has reached it: at total level 3, tier 3 is selected and
    // tier 4 is not.
    row.SetLook(Master().TotalLevel() >= tier ? "selected" : "");
    MyText(row.Find("Text_Point")).Format(PointsFor(tier));
    for (const PropertyTalent* talent : talents) {
      FactoryManager::GetTemplateScriptSync<Ept_Talent>(row.Find("Cells")).Init(*talent, Data());
    }
  }
}

void ZhangMenTalentPanel::Refresh() const {
  // The bar runs beside the tiers, and stops at each one's mark.
  static constexpr std::array kMarks = {0.f, 0.125f, 0.345f, 0.564f, 0.783f, 1.f};
  const int level = Master().TotalLevel();
  MyText(Find("Text_Level")).Format(PointsFor(level));
  // Six marks serve levels 0 to 5, so level 2 puts the bar at 0.345. A level past the last mark
  // leaves the bar where it was rather than reading beyond the array.
  if (level < std::ssize(kMarks)) Slider(Find("Sld_Process")).SetValue(kMarks[level]);
  MyText(Find("Text_RemindedTalentPoints")).Format(Master().GetRemindedTalentPoint());
  // At the top there is nothing left to raise, and the button says so.
  const bool top = ZhangMenRules(Master()).TopTotalLevel();
  MyText(Find("Text_Update")).Text(top ? 1 : 0);
  Button(Find("Btn_Update")).SetInteractable(!top);
}

void ZhangMenTalentPanel::RecycleTree() const {
  // Cells go back before their rows. A row recycled with its cells still inside could return with
  // old talents in it.
  for (const Node& row : Tiers.Children()) FactoryManager::RecycleAllChild(row.Find("Cells"));
  FactoryManager::RecycleAllChild(Tiers);
}

void ZhangMenTalentUpdatePanel::ButtonAddListener() {
  OnClick("Btn_Update", [this] {
    // A refused raise leaves both panels as they are. After a raise the popup refills itself and
    // stays open for the next one, whereas equipping closes it.
    if (!Rules().RaiseTalent(*Data().PropertyTalent)) return;
    ZhangMenTalentPanel::Redraw();
    OnOpen();
  });
  OnClick("Btn_Using", [this] {
    Rules().Equip(Data().Tree.Index, *Data().PropertyTalent);
    ZhangMenTalentPanel::Redraw();
    CloseSelf();
  });
}

void ZhangMenTalentUpdatePanel::OnOpen() {
  const PropertyTalent& talent = *Data().PropertyTalent;
  const ZhangMenSystem& master = *Data().Tree.ZhangMenSystem;
  const int level = Rules().LevelOf(talent);
  // At level 2 this asks for the row of level 3. Null means that there is no further level, and
  // then the next card and the price are hidden.
  const auto* next = ZhangMenRules::LevelRow(talent, level + 1);
  Find("Ept_PropertySkill").Bind<Ept_PropertySkill>().Init(talent);
  Label(Find("Text_SkillEffect")).SetText(talent.DescriptionShort());
  MyText(Find("Text_Confirm")).Text(level > 0 ? 1 : 0);
  // A talent can be equipped once it is learnt, and only while it is in no slot.
  Find("Btn_Using").SetActive(level > 0 && !master.IsUsing(talent.ID()));
  ShowLevel("Ept_CurrentLevel", level);
  Find("Ept_NextLevel").SetActive(next != nullptr);
  const MyText price = Find("Text_Price");
  price.SetActive(next != nullptr);
  if (!next) return;
  ShowLevel("Ept_NextLevel", level + 1);
  price.Format(next->GetLevelUpCostTalent());
  // ReductTalentPoint only compares and spends nothing: with 3 points left and a cost of 4 it is
  // false, which picks the other colour.
  price.SetColor(GameToolsSystem::CostColorBlack(master.ReductTalentPoint(next->GetLevelUpCostTalent())));
}

void ZhangMenTalentUpdatePanel::ShowLevel(std::string_view card, int level) const {
  const auto* row = ZhangMenRules::LevelRow(*Data().PropertyTalent, level);
  MyText(Find(card).Find("Text_Level")).Format(level);
  // A level without a row shows zeros for its effect.
  MyText(Find(card).Find("Text_Effect")).Format(row ? row->GetPercent() : 0, row ? row->GetEffectParam() : 0);
}

}  // namespace wuguan
