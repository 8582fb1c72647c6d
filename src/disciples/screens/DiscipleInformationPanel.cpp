/*
 * Fills one page with a single disciple's figure, stats, worn pieces, suit, skills and travel
 * countdown, and wires its buttons to the panels that change them. The disciple comes as a pointer
 * in the panel's data, and the redraws read it afresh through Shown(). Other panels can ask for
 * those redraws through the IDiscipleDetail seam, which is connected at each opening, while the
 * countdown runs from the fixed step. The screen outlives its closing, so OnOpen has to repaint
 * everything for whichever disciple comes next.
 */
#include "disciples/screens/DiscipleInformationPanel.h"

#include <fmt/format.h>

#include "combat/equipment/ChangeEquipmentPanel.h"
#include "combat/equipment/ChangeSuitPanel.h"
#include "combat/equipment/Ept_Equipment.h"
#include "combat/skills/Ept_Skill.h"
#include "disciples/growth/DiscipleGrowth.h"
#include "disciples/growth/GrowthPanels.h"
#include "disciples/prayer/LunvaleNiangPrayPanel.h"
#include "disciples/roster/DiscipleSystem.h"
#include "disciples/screens/DisciplePopups.h"
#include "disciples/screens/StoriesAndThingsPanel.h"
#include "disciples/widgets/Ept_JingjieStar.h"
#include "engine/system/Seam.h"
#include "frame/kit/Language.h"
#include "frame/kit/TimerSystem.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/Tools.h"
#include "frame/ui/rewards/RewardDetailPanel.h"
#include "online/adverts/ADSystem.h"
#include "progress/reddots/Ept_RedPoint.h"
#include "tables/ExcelSystem.h"
#include "tables/equipment/PropertyEquipmentPackage.h"

namespace wuguan {

REGISTER_SCREEN(DiscipleInformationPanel);

namespace {

// Pairs the button of each slot with the kind of piece it holds. ButtonAddListener wires the
// clicks from this table and EquipmentInit draws from it, so a new row gets both, provided that
// its button has an Ept_Equipment and an Img_Empty below it.
constexpr std::pair<const char*, EquipmentType> kEquipmentSlots[] = {{"Btn_Weapon", EquipmentType::WuQi},
                                                                     {"Btn_Clothe", EquipmentType::YiFu},
                                                                     {"Btn_Shoe", EquipmentType::XieZi},
                                                                     {"Btn_Shenqi", EquipmentType::ShenQi}};

}  // namespace

void DiscipleInformationPanel::OnInit() {
  Popup::OnInit();
  DestroyedOnClose = false;
}

void DiscipleInformationPanel::ButtonAddListener() {
  RecycleList = {Find("Stars")};
  for (const auto& slot : kEquipmentSlots) {
    // The kind is copied into the handler, but Shown() is asked only at the click, so the piece
    // changed belongs to the disciple who is on the page at that moment.
    OnClick(slot.first, [this, kind = slot.second] {
      PanelDock::OpenPanel<ChangeEquipmentPanel>({&Shown(), kind});
    });
  }
  OnClick("Btn_ChangeSuit", [this] { PanelDock::OpenPanel<ChangeSuitPanel>({&Shown()}); });
  OnClick("Btn_WuXing",
          [this] { GameToolsSystem::Tip(ExcelTextType::TipDiscipleWuXing, true, {Shown().GetWuxingStr()}); });
  OnClick("Btn_Pray", [this] {
    auto* prayer = PanelKit::OpenPanel<LunvaleNiangPrayPanel>({&Shown()});
    // The prayer panel may come back null, so the refresh of the stats is hooked to its closing
    // only when there is one.
    if (prayer) prayer->OnClosed(DiscipleDetail::RefreshStats);
  });
  OnClick("Btn_PinZhi", [this] { PanelDock::OpenPanel<PinZhiDetailPanel>({&Shown()}); });
  OnClick("Btn_Delete", [this] {
    // The popup only asks; the removal happens in Dismiss() once it calls back. WhileAlive ties
    // that callback to this panel, since the lambda holds a bare this.
    PanelDock::OpenPanel<DsicpleDeletePanel>({&Shown(), WhileAlive([this] { Dismiss(); })});
  });
  OnClick("Btn_CallBack", [this] {
    // The advert may end long after the click, when the page shows somebody else or the disciple
    // is gone. The id is therefore copied now and looked up at the end, and a dismissed disciple
    // gives null. One who came home in the meantime is left alone by YouLiFinalImmediately.
    const auto recall = [id = Shown().ID()] {
      if (Disciple* disciple = DiscipleSystem::GetDisciple(id)) disciple->YouLiFinalImmediately();
    };
    ADSystem::PlayAd(recall, AdPosition::DiscipleInformation);
  });
  OnClick("Btn_Upgrade", [this] {
    if (DiscipleGrowth(Shown()).CheckLevelCap()) PanelDock::OpenPanel<DiscipleLevelUpdatePanel>({&Shown()});
  });
  OnClick("Btn_Break", [this] {
    if (DiscipleGrowth(Shown()).CheckRealmCap()) PanelDock::OpenPanel<JingJieUpdatePanel>({&Shown()});
  });
}

void DiscipleInformationPanel::OnOpen() {
  const Figure figure = Find("Img_Disciple");
  figure.SetFigure(Shown().GetSpine());
  figure.Play("idle", true);
  Seam<IDiscipleDetail>::Connect(*this, Life());
  // Both tabs share one page mark, and only the stats page is opened here. The other still needs
  // its disciple now, since its tab may be picked later without passing through OnOpen.
  insight_.SetDisciple(&Shown());
  things_.OpenPanel();
  EquipmentInit();
  SkillInit();
  RefreshMap();
  Ept_RedPoint::SetMultIDBelow(Self(), Shown().ID());
}

// The changes made here, a dismissal included, show on the roster's cards only after a redraw.
// With no hub open there is nothing to redraw.
void DiscipleInformationPanel::OnClose() {
  if (auto* hub = PanelDock::GetOpenPanel<StoriesAndThingsPanel>()) hub->Roster.RefreshDisciples();
}

void DiscipleInformationPanel::EquipmentInit() {
  constexpr int kFirstTitledLevel = 3, kLastTitledLevel = 5;
  const Disciple& disciple = Shown();
  Text("Text_Wai").Format(disciple.GetWai());
  Text("Text_Nei").Format(disciple.GetNei());
  Text("Text_Qing").Format(disciple.GetQing());
  Text("Text_DisciplePower").Format(disciple.GetPower());
  Image(Find("Img_PinZhiFrame")).SetSprite(disciple.GetPinZhiSprite());
  Image(Find("Img_WuXing")).SetSprite(disciple.GetXingSprite());
  Text("Text_PinZhiLever").SetText(Tools::GetVerticalString(ShownCodeWords(disciple.GetPinZhiString())));
  Text("Text_DiscipleName").SetText(disciple.Name());
  Text("Text_Level").Format(disciple.Level());
  // The perfect play is kept as a share and shown as a percentage with one decimal, so 0.125 reads
  // 12.5.
  Text("Text_Yun")
      .Format(DataEncryptManager::FloatText(disciple.GetLucky()),
              fmt::format("{:.1f}", disciple.GetPerfectPlay() * 100));

  // Only levels 3 to 5 carry a title. Its index counts from the first of them, so level 3 gives 0
  // and level 5 gives 2; at level 2 or 6 the text is hidden and no index is asked for.
  const MyText title = Find("Text_DiscipleLevel");
  title.SetActive(disciple.Level() >= kFirstTitledLevel && disciple.Level() <= kLastTitledLevel);
  if (title.Active()) title.Text(disciple.Level() - kFirstTitledLevel);
  for (const auto& [name, kind] : kEquipmentSlots) {
    const PropertyEquipmentType piece = disciple.GetEquipment(kind);
    const Node worn = Find(name).Find("Ept_Equipment");
    // A bare slot gives an empty piece. Exactly one of the two nodes is shown, and the widget is
    // initialised only when it has a piece to draw.
    Find(name).Find("Img_Empty").SetActive(piece.Empty());
    worn.SetActive(!piece.Empty());
    if (!piece.Empty()) worn.Bind<Ept_Equipment>().Init(piece);
  }
  ShowSuit();
}

// Without a suit the whole block is hidden and its labels keep their old words, which is why they
// are written again each time a suit is shown.
void DiscipleInformationPanel::ShowSuit() const {
  const PropertyEquipmentPackage* suit = Shown().GetSuit();
  Find("Suit").SetActive(suit != nullptr);
  if (!suit) return;
  Text("Text_Suit").SetText(suit->Name());
  Text("Text_SuitEffect").Format(suit->GetWaiBai(), suit->GetNeiBai(), suit->GetQingBai());
}

void DiscipleInformationPanel::SkillInit() {
  Ept_JingjieStar::ShowRealm(Find("Stars"), Shown().Realm());
  const auto skills = Shown().GetSkills();
  // The realm decides how many slots are open. With 2 open, indexes 0 and 1 fill Ept_Skill1 and
  // Ept_Skill2 with their skills, and the later ones take the Init that gets no skill.
  const int open = GameQueries::GetSkillPositionNum(Shown().Realm());
  for (int index = 0; index < std::ssize(skills); ++index) {
    auto& slot = Find(fmt::format("Ept_Skill{}", index + 1)).Bind<Ept_Skill>();
    index < open ? slot.Init(skills[index], Shown()) : slot.Init(Shown());
  }
}

// Ends in ShowCountDown, which calls back here once the journey is over. The two cannot go round
// in circles, because the badge is switched off first and ShowCountDown returns at once when it is
// hidden.
void DiscipleInformationPanel::RefreshMap() const {
  const bool away = Shown().YLState() == Disciple::YouLiState::YouLi;
  Ept_Travling.SetActive(away);
  Find("Btn_CallBack").SetActive(away);
  ShowCountDown();
}

void DiscipleInformationPanel::ShowCountDown() const {
  if (!Ept_Travling.Active()) return;
  // The journey can end while the page is open. The badge is still up then, and RefreshMap takes
  // it down together with the recall button.
  if (Shown().YLState() != Disciple::YouLiState::YouLi) return RefreshMap();
  constexpr double kSecondsPerMinute = 60;
  const double allTime = ExcelSystem::GetConstFloat(ConstType::YouLiCostTime);
  // Clamped, since the time may run out before the step that ends the journey. With 600 seconds in
  // all and 150 left, 2.5 minutes round to 3 and the slider stands at 450 of 600; below 30 seconds
  // the text reads 0.
  const double left = std::max(0.0, Shown().GetData().YouLiBackTime - TimerSystem::GetTime());
  Text("Text_CountDown").Format(std::llround(left / kSecondsPerMinute));
  Slider(Find("SL_CountDown")).SetShare(allTime - left, allTime);
}

// Runs on the player's consent. The roster gives no fragments for somebody who is not a member, so
// a reward is presented only for a real removal, but the page closes either way. Closing comes
// last, so that OnClose redraws the roster without the disciple.
void DiscipleInformationPanel::Dismiss() {
  if (const auto fragments = DiscipleSystem::Instance().Dismiss(Shown()))
    RewardDetailPanel::Present({*fragments});
  CloseSelf();
}

}  // namespace wuguan
