/*
 * Carries a new recruit from the reveal to the roster, one panel handing its result to the next.
 * The reveal draws sex and element, then either gives fragments or leads on to the test, which
 * rolls aptitudes into a record without name or career. The character panel fills in those two,
 * and the introduction panel hands the finished record to DiscipleSystem. Until then the recruit
 * exists only in the panels' data. The seat warning stands apart and runs whatever callback it was
 * given.
 */
#include "disciples/recruiting/RecruitPanels.h"

#include <fmt/format.h>

#include "disciples/recruiting/Recruiting.h"
#include "disciples/roster/DiscipleSystem.h"
#include "disciples/widgets/Ept_PinZhiLevel.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/system/Text.h"
#include "frame/data/DataManager.h"
#include "frame/kit/AudioManager.h"
#include "frame/kit/NameText.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/rewards/RewardDetailPanel.h"
#include "online/adverts/ADSystem.h"
#include "tables/ExcelSystem.h"
#include "tables/disciples/PropertyDiziCareer.h"
#include "tables/facilities/PropertySceneText.h"
#include "tables/skills/PropertyWuXing.h"

namespace wuguan {

REGISTER_SCREEN(ThreeDiscipleSeatLessPanel);
REGISTER_SCREEN(DiscipleUpdateTipPanel);
REGISTER_SCREEN(DiscipleTestPanel);
REGISTER_SCREEN(DiscipleCharacterPanel);
REGISTER_SCREEN(DiscipleIntroductionDialogPanel);

namespace {

std::string_view ColourOf(const PropertyWuXing& element) {
  static constexpr std::array kColours = {"#FDF77F", "#4DC23E", "#DC8C43", "#76F8FC", "#F04F1D"};
  // Element IDs count from 1, so ID 3 takes index 2, "#DC8C43". An ID outside 1 to 5 makes at()
  // throw instead of reading past the array.
  return kColours.at(element.GetID() - 1);
}

int Rerolls() { return ExcelSystem::GetConstInt(ConstType::RefreshDiscipleTestTime); }

}  // namespace

void ThreeDiscipleSeatLessPanel::ButtonAddListener() {
  CloseOn("Btn_Giveup");
  OnClick("Btn_Continue", [this] {
    // Calling an empty std::function would throw, so a panel opened without a callback just
    // closes.
    if (Data().DoAfterContinue) Data().DoAfterContinue();
    CloseSelf();
  });
}

void DiscipleUpdateTipPanel::ButtonAddListener() {
  OnClick("Btn_Test", [this] {
    CloseSelf();
    PanelDock::OpenPanel<DiscipleTestPanel>({isMan_, element_});
  });
  OnClick("Btn_Close", [this] {
    CloseSelf();
    RewardDetailPanel::Present({fragments_});
  });
  OnClick("Btn_Ad", [this] {
    CloseSelf();
    // The fragments are captured by value because the panel is closed before the advert plays. The
    // callback adds one more share but shows both: with 10 fragments it adds 10 and presents 20,
    // the first 10 having been added in OnOpen.
    const auto payAgain = [fragments = fragments_] {
      DataManager().AddProperty(fragments);
      RewardDetailPanel::Present({PropertyType(fragments.PropertyID, 2 * fragments.Num)});
    };
    ADSystem::PlayAd(payAgain, AdPosition::DiscipleReveal);
  });
}

void DiscipleUpdateTipPanel::OnOpen() {
  // The upper bound is left out, so this draws 0 or 1.
  isMan_ = Random::Range(0, 2) == 1;
  const PropertyWuXing& element = PropertyWuXingManager::Load().GetRandomWuXing();
  element_ = element.ID();
  fragments_ = DiscipleSystem::PartingFragments(element);

  const Figure title = Find("Img_Reveal");
  title.SetFigure(isMan_ ? "jinshengmanskeletondata" : "jinshengwomanskeletondata");
  GameToolsSystem::SkeletonInbetweening(title);
  MyText(Find("Text_Des")).Text(MakeTextArguments(element.Name(), ColourOf(element)), isMan_ ? 1 : 0);
  MyText(Find("Text_SuiPian")).Format(fragments_.Num, element.Name(), ColourOf(element));
  Find("Ept_Test").SetActive(!Data().SuiPian);
  Find("Ept_SuiPian").SetActive(Data().SuiPian);
  // The credit comes with the reveal and not with a button, so Btn_Close has only to present what
  // has already been added.
  if (Data().SuiPian) DataManager().AddProperty(fragments_);
}

int DiscipleTestPanel::GetXingType(std::string_view name) {
  static constexpr std::array kNames = {"金", "木", "水", "火", "土"};
  // The position in kNames is the result, so 火 gives 3. An unknown name is logged and gives 0,
  // which a caller cannot tell from 金.
  const auto found = std::ranges::find(kNames, name);
  if (found != kNames.end()) return static_cast<int>(found - kNames.begin());
  Log::Info("没有找到固定的值{}", name);
  return 0;
}

void DiscipleTestPanel::ButtonAddListener() {
  OnClick("Btn_Ad", [this] {
    if (RerollsLeft() <= 0) return GameToolsSystem::Tip(ExcelTextType::LackTime);
    ADSystem::PlayAd(WhileAlive([this] {
                       // Tested again when the advert reports back, since the count may have
                       // changed after the tap was checked.
                       if (RerollsLeft() > 0) Roll();
                     }),
                     AdPosition::DiscipleTest);
  });
  OnClick("Btn_Confirm", [this] {
    PanelDock::OpenPanel<DiscipleCharacterPanel>({recruit_});
    CloseSelf();
  });
}

void DiscipleTestPanel::OnOpen() {
  const PropertyWuXing* element = PropertyWuXingManager::Load().Find(Data().Xing);
  MyText(Find("Text_Recruit")).Text(element ? element->Name() : std::string(), Data().IsMan ? 1 : 0);
  Figure(Find("Img_Recruit")).SetFigure(Data().IsMan ? "manskeletondata" : "womanskeletondata");
  Figure(Find("Img_Recruit")).SetSkin("guest1");
  // Counting from 0 makes the roll on opening number 1, whatever an earlier opening left behind.
  rolls_ = 0;
  Roll();
}

// The added 1 covers the roll made on opening, which is not a reroll. With 3 rerolls allowed,
// rolls_ is 1 after opening and 3 are left; after three adverts it is 4 and none is left.
int DiscipleTestPanel::RerollsLeft() const { return Rerolls() + 1 - rolls_; }

void DiscipleTestPanel::Roll() {
  // rolls_ goes up before it is passed, so the first roll counts as 1 and the text below shows
  // what is left after this one. The former recruit is overwritten, so a reroll cannot be taken
  // back.
  recruit_ = Recruiting::RollRecruit(Data().IsMan, Data().Xing, ++rolls_);
  MyText(Find("Text_Time")).Format(RerollsLeft(), Rerolls());
  Ept_PinZhiLevel::ShowRow(Find("Aptitudes"), recruit_);
  const std::string verdict = recruit_.GetPinZhiString();
  // The verdict is split into characters and not bytes, and front() takes the first, so the
  // verdict must not be empty.
  Find("Ept_Count").Bind<Ept_PinZhiLevel>().Init(CodePoints(verdict).front(), verdict);
  Find("Ept_Grade").Bind<Ept_PinZhiLevel>().Init(verdict);
  const Figure recruit = Find("Img_Recruit");
  recruit.Play("train", false);
  recruit.Queue("idle", true);
}

// The card keeps a pointer to the group, which therefore has to outlive it; here the group is a
// member of the panel. CareerID is what Confirm reads later, and ShowChosen(false) clears a choice
// that a reused card might still show.
void Ept_Profession::Init(const PropertyDiziCareer& career, IButtonGroupMark& group, bool isMan) {
  ButtonGroupMark = &group;
  CareerID = career.ID();
  Label(Find("Text_Name")).SetText(career.Name());
  MyText(Find("Text_Growth"))
      .Format(DataEncryptManager::FloatText(career.GetWaiGrowth()),
              DataEncryptManager::FloatText(career.GetNeiGrowth()),
              DataEncryptManager::FloatText(career.GetQingGrowth()));
  Figure(Find("Img_Career")).SetFigure(fmt::format("Career_{}_{}", career.GetID(), isMan ? 1 : 0));
  ShowChosen(false);
}

void Ept_Profession::OnButtonClick() {
  IButtonGroup::OnButtonClick();
  ShowChosen(true);
}

// The flag given to Play is the loop: an unchosen card idles without end, while a chosen one
// attacks once and then falls back to the queued idle.
void Ept_Profession::ShowChosen(bool chosen) const {
  Self().SetLook(chosen ? "selected" : "");
  Find("Ept_Choice").SetActive(chosen);
  const Figure figure = Find("Img_Career");
  figure.Play(chosen ? "attack" : "idle", !chosen);
  if (chosen) figure.Queue("idle", true);
}

void DiscipleCharacterPanel::ButtonAddListener() {
  constexpr int kLongestName = 6;
  RecycleList = {Professions};
  IF_Name.SetCharacterLimit(kLongestName);
  OnClick("Btn_RandomName", [this] { DrawName(); });
  OnClick("Btn_Confirm", [this] { Confirm(); });
}

// Offers the first four careers in table order, or fewer when the table is shorter. Cards of an
// earlier opening are recycled first, or they would pile up. The first card is clicked from code,
// so that a career is already chosen if the player goes straight to Confirm.
void DiscipleCharacterPanel::OnOpen() {
  constexpr int kCareersOffered = 4;
  DrawName();
  FactoryManager::RecycleAllChild(Professions);
  const auto& careers = PropertyDiziCareerManager::Load();
  for (int position = 0; position < std::min(kCareersOffered, careers.Count()); ++position) {
    auto& card = FactoryManager::GetTemplateScriptSync<Ept_Profession>(Professions);
    card.Init(*careers.At(position), careers_, Data().DiscipleData.IsMan);
    if (position == 0) card.OnButtonClick();
  }
}

void DiscipleCharacterPanel::DrawName() const {
  IF_Name.SetText(Recruiting::RandomName(Data().DiscipleData.IsMan));
}

// Without a chosen career or with an empty name the tap does nothing, and a name that cannot be
// shown gets a toast; the panel stays open in these cases. The changes go into a copy of the
// record, so the panel's own data keeps no half-finished recruit.
void DiscipleCharacterPanel::Confirm() {
  const auto* career = dynamic_cast<Ept_Profession*>(careers_.ButtonGroup());
  DiscipleData recruit = Data().DiscipleData;
  recruit.Name = IF_Name.GetText();
  if (!career || recruit.Name.empty()) return;
  if (!NameText::Showable(recruit.Name)) return GameToolsSystem::Tip(ExcelTextType::UnshowableName);
  recruit.CareerID = career->CareerID;
  PanelDock::OpenPanel<DiscipleIntroductionDialogPanel>({std::move(recruit)});
  CloseSelf();
}

void DiscipleIntroductionDialogPanel::ButtonAddListener() {
  OnClick("Btn_Back", [this] {
    CloseSelf();
    // The first step in this chain that puts the recruit on the roster and into the save.
    DiscipleSystem::Instance().AddDisciple(Data().DiscipleData);
  });
}

void DiscipleIntroductionDialogPanel::OnOpen() {
  constexpr int kIntroductions = 3;
  // One of these lines is drawn at random. There must be at least one, or at() throws.
  const auto lines = PropertySceneTextManager::Load().GetSceneText(kIntroductions);
  Label(Find("Text_Content"))
      .SetText(Trim(lines.at(Random::Range(0, static_cast<int>(lines.size())))->Text()));
  Label(Find("Text_Name")).SetText(Data().DiscipleData.Name);
  // LookOf reads career, sex and name, so the picture depends on the record being completed by
  // Confirm.
  Image(Find("Img_Disciple")).SetSprite("DiZiLiHui_" + Disciple::LookOf(Data().DiscipleData));
}

void DiscipleIntroductionDialogPanel::PlayOpenMusic() {
  AudioManager::Instance().PlayEffect("Music_RewardPanel");
}

}  // namespace wuguan
