/*
 * Wires the developer panel's toggles, text field and buttons to grants, save changes and hall
 * actions. ButtonAddListener attaches the handlers, and OnClickAndClose wraps the actions after
 * which the panel closes itself. Handlers that need the hall or the adverts look for them when
 * they run, so a panel opened on the title screen gains their use once those have started.
 */
#include "frame/shell/developer/TestPanel.h"

#include "disciples/recruiting/RecruitPanels.h"
#include "engine/system/Runtime.h"
#include "engine/ui/ConsoleOverlay.h"
#include "frame/data/DataManager.h"
#include "frame/shell/GameManager.h"
#include "frame/shell/developer/DeveloperActions.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/PanelDock.h"
#include "hall/guests/PeopleSystem.h"
#include "online/adverts/ADSystem.h"
#include "persistence/SaveSystem.h"

namespace wuguan {
namespace {

constexpr int kMoneyGrant = 100'000'000;
constexpr int kReputationGrant = 200;
constexpr int kTraineeGrant = 100;

// PeopleSystem and the tip are used only behind this check, which the handlers make again at each
// press.
bool InHall() { return GameManager::Instance().HallReady(); }

}  // namespace

REGISTER_SCREEN(TestPanel);

bool TestPanel::Enabled() { return Runtime::Current().Config().Get("developer_panel") == "on"; }

void TestPanel::ButtonAddListener() {
  // The toggle takes on the current setting before its handler is attached, so this first SetOn
  // cannot run the handler.
  if (const auto* adverts = Runtime::Find<ADSystem>()) Tog_SeeAd.SetOn(adverts->OpenAd);
  Tog_SeeAd.OnChange([](bool on) {
    if (auto* adverts = Runtime::Find<ADSystem>()) adverts->OpenAd = on;
  });
  if (InHall()) Tog_AddPepple.SetOn(PeopleSystem::Instance().AddPeople);
  Tog_AddPepple.OnChange([](bool on) {
    if (InHall()) PeopleSystem::Instance().AddPeople = on;
  });
  // Closes the panel even when the id is unknown and nothing was granted.
  IF_AddProperty.OnEndEdit([this](const std::string& id) {
    DeveloperActions::AddProperty(id);
    CloseSelf();
  });

  OnClickAndClose("Btn_AddMoney",
                  [] { DataManager().AddProperty(PropertyPropertyType::TongQian, kMoneyGrant); });
  OnClickAndClose("Btn_AddDiscipleSuiPian", DeveloperActions::AddDiscipleSuiPian);
  OnClickAndClose("Btn_AddFirstDIsciple", [] { SaveSystem().AddFirstDiscipleTransNum(kTraineeGrant); });
  OnClickAndClose("Btn_AddOnePeople", [] {
    if (InHall()) PeopleSystem::Instance().MakePeople(PeopleType::NormalGuest);
  });
  OnClickAndClose("Btn_MakeDisciple", [] {
    if (InHall()) PanelDock::OpenPanel<DiscipleUpdateTipPanel>({.SuiPian = false});
  });
  OnClickAndClose("Btn_OpenConsole", ConsoleOverlay::Show);
  OnClickAndClose("Btn_CopyFile", [] {
    DeveloperActions::CopySavesToClipboard();
    if (InHall()) GameToolsSystem::Tip(FixedText("TestPanel.Copied"), true);
  });

  OnClick("Btn_AddReputation", [] { DataManager().AddReputation(kReputationGrant); });
  OnClick("Btn_ToLastDay", DeveloperActions::ToLastDay);
  OnClick("Btn_ToLastWeek", [] { DeveloperActions::ToWeeksAgo(1); });
  OnClick("Btn_ToLast2Week", [] { DeveloperActions::ToWeeksAgo(2); });
  // The panel stays open here, so OnOpen is run again by hand: it redraws the language label and
  // also hides the wipe question.
  OnClick("Btn_ChangeLanguage", [this] {
    DeveloperActions::ChangeLanguage();
    OnOpen();
  });
  // The wipe cannot be undone, so it asks first.
  OnClick("Btn_ClearData", [this] { Ept_ClearConfirm.SetActive(true); });
  OnClick("Btn_ClearConfirm", DeveloperActions::ClearDataAndQuit);
  OnClick("Btn_ClearCancel", [this] { Ept_ClearConfirm.SetActive(false); });
  OnClick("Btn_Test", [this] { Test(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

void TestPanel::OnOpen() {
  // The language's number picks the label's variant, so the label's texts must follow the order of
  // Language.
  Text_Language.Text(static_cast<int>(DisplayLanguage()));
  Ept_ClearConfirm.SetActive(false);
}

void TestPanel::OnClickAndClose(std::string_view button, std::function<void()> action) {
  // The action is moved into the handler, which outlives this call; it runs before the panel
  // closes.
  OnClick(button, [this, action = std::move(action)] {
    action();
    CloseSelf();
  });
}

}  // namespace wuguan
