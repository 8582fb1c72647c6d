#include "frame/shell/main/UIMainPanel.h"

#include <utility>

#include "disciples/master/ZhangMenPanel.h"
#include "disciples/screens/StoriesAndThingsPanel.h"
#include "engine/system/Seam.h"
#include "engine/system/Text.h"
#include "frame/kit/TimerSystem.h"
#include "frame/shell/handbook/BookPanel.h"
#include "frame/shell/main/AttractGuestButton.h"
#include "frame/shell/main/UIMoneyPanel.h"
#include "frame/shell/settings/SettingPanel.h"
#include "frame/ui/PanelKit.h"
#include "frame/ui/UIPanel.h"
#include "frame/ui/UIRoot.h"
#include "hall/chase/ChivalricPanel.h"
#include "hall/facilities/MenuPanel.h"
#include "hall/scene/GestureSystem.h"
#include "persistence/SaveSystem.h"
#include "progress/pass/ZhanLing.h"
#include "progress/pass/ZhanLingPanel.h"
#include "progress/tasks/WuGuanTaskPanel.h"
#include "tables/facilities/PropertySceneText.h"
#include "tables/tasks/PropertyTask.h"

namespace wuguan {
namespace {

// Whether the node is the root or lies anywhere below it.
bool Below(Node node, const Node& root) {
  while (node && node != root) node = node.Parent();
  return static_cast<bool>(node);
}

constexpr int kGuestTalkGroup = 2;
constexpr float kTalkAwayX = -750;
constexpr float kTalkSlideSeconds = 0.2f;
constexpr float kTalkStaySeconds = 1;
constexpr float kLeftoversDelaySeconds = 1;

// A panel other than the hall's own bars is open over the hall.
bool PanelOverTheHall() {
  const UIRoot& root = UIRoot::Instance();
  for (const Node& layer : {root.CommonTrans, root.PopUITrans}) {
    for (const UIPanel* panel : layer.GetInChildren<UIPanel>()) {
      if (!panel->TopUI && panel->IsOpen()) return true;
    }
  }
  return false;
}

}  // namespace

void UIMainPanel::Init() {
  Seam<IMainScreen>::Connect(*this, Life());
  Seam<IMainScreenStrips>::Connect(*this, Life());
  ButtonAddListener();
  PanelDock::OpenPanel<UIMoneyPanel>();
  Find("Ept_AttractGuest").Bind<AttractGuestButton>();
  PanelMoved(kAreaMainHall);
  Ept_GuestTalk.SetX(kTalkAwayX);

  const EventSave visitors = SaveSystem().LoadEvent();
  for (const std::string& id : visitors.SpecialGuests) AddSpecialGuest(id);
  for (const WuGuanEvent& event : visitors.WuGuanEvents) AddWuGuanEvent(event);
  RefreshWuGuanTask();
  // A season may have ended while the game was closed; the hall shows first.
  TimerSystem::Intance().AddTimeTask(
      Life(), [this] { HandOverSeasonLeftovers(); }, kLeftoversDelaySeconds);
}

// A season that ends at midnight during play waits for the hall to show: its popup does not cover a screen
// or a battle. The leftovers stay in the save meanwhile.
void UIMainPanel::HandOverSeasonLeftovers() {
  if (!PanelOverTheHall()) {
    leftoversWaiting_ = false;
    ZhanLing::HandOverLeftovers();
    return;
  }
  if (std::exchange(leftoversWaiting_, true)) return;
  TimerSystem::Intance().AddTimeTask(
      Life(),
      [this] {
        leftoversWaiting_ = false;
        HandOverSeasonLeftovers();
      },
      kLeftoversDelaySeconds);
}

void UIMainPanel::ButtonAddListener() {
  // The hub opens on its conversion page, where the day's trainees wait.
  OnClick("Btn_StoriesAndThings", [] {
    PanelKit::OpenPanel<StoriesAndThingsPanel>({.Panel = StoriesAndThingsPanelData::kConversion});
  });
  OnClick("Btn_ZhangMen", [] { PanelKit::OpenPanel<ZhangMenPanel>(); });
  OnClick("Btn_WuGuanTask", [] { PanelKit::OpenPanel<WuGuanTaskPanel>(); });
  OnClick("Btn_ZhanLing", [] { PanelKit::OpenPanel<ZhanLingPanel>(); });
  OnClick("Btn_Setting", [] { PanelDock::OpenPanel<SettingPanel>(); });
  OnClick("Btn_Chivalric", [] { PanelDock::OpenPanel<ChivalricPanel>(); });
  OnClick("Btn_ImageBook", [] { PanelDock::OpenPanel<BookPanel>(); });
  Btn_BuildingMenu.OnClick([this] { OnBuildingMenu(); });
  for (int direction = 0; direction < std::ssize(ChangePanelButton); ++direction) {
    ChangePanelButton[direction].OnClick(GestureSystem::Instance().GetGestureAction(direction));
  }
}

void UIMainPanel::OnBuildingMenu() const {
  if (openMartialClub_) return GestureSystem::Instance().PanelMove(kAreaMainHall, 0);
  PanelDock::OpenPanel<MenuPanel>();
}

void UIMainPanel::PanelMoved(int panelIndex) {
  guestStrip_.SetActive(panelIndex == kAreaMainHall);
  eventStrip_.SetActive(panelIndex == kAreaMainHall);
  openMartialClub_ = panelIndex == kAreaForge || panelIndex == kAreaTown;
  hallInView_ = panelIndex == kAreaMainHall;
  if (!hallInView_) EndTalk();
  Image(Btn_BuildingMenu.Find("Img_Glyph")).SetSprite(openMartialClub_ ? "glyph_home" : "glyph_build");
  MyText(Btn_BuildingMenu.Find("Text_Label")).Text(openMartialClub_ ? 1 : 0);
}

void UIMainPanel::ChangePanelButtonInteractable(bool interactable) {
  for (const Button& arrow : ChangePanelButton) arrow.SetInteractable(interactable);
}

void UIMainPanel::ChangePanelButtonShowOrHide(int direction, bool isShow) {
  if (direction >= 0 && direction < std::ssize(ChangePanelButton))
    ChangePanelButton[direction].SetActive(isShow);
}

// A newcomer speaks at the gate, so only while the main hall is in view and no panel lies over it: elsewhere
// the words would cover that place's signs, and under a popup they would show through its backdrop.
void UIMainPanel::AttractGuestTalk() {
  if (!hallInView_ || PanelOverTheHall()) return;
  const auto lines = PropertySceneTextManager::Load().GetSceneText(kGuestTalkGroup);
  if (lines.empty()) return;
  Text_Talk.SetText(Trim(lines[Random::Range(0, static_cast<int>(lines.size()))]->Text()));
  Ept_GuestTalk.SetActive(true);
  talk_.Kill();
  talk_ = Tween::Sequence(Life())
              .Append(Ept_GuestTalk.MoveXTo(0, kTalkSlideSeconds))
              .AppendInterval(kTalkStaySeconds)
              .Append(Ept_GuestTalk.MoveXTo(kTalkAwayX, kTalkSlideSeconds))
              .OnComplete([this] { Ept_GuestTalk.SetActive(false); });
}

void UIMainPanel::Update() {
  // A panel that opens while the words are said covers them at once.
  if (Ept_GuestTalk.Active() && PanelOverTheHall()) EndTalk();
}

void UIMainPanel::EndTalk() {
  talk_.Kill();
  Ept_GuestTalk.SetX(kTalkAwayX);
  Ept_GuestTalk.SetActive(false);
}

Node UIMainPanel::Element(std::string_view name) const {
  // Every pile that is collected asks where the money bar's coin is: what was found is kept while it lives,
  // keeps its name and stays where it was found.
  const auto* moneyBar = PanelDock::GetPanel<UIMoneyPanel>();
  if (const auto known = found_.find(name); known != found_.end()) {
    const Node& element = known->second;
    if (element && element.Name() == name &&
        (Below(element, Self()) || (moneyBar && Below(element, moneyBar->Self())))) {
      return element;
    }
  }
  Node found = Self().TryFind(name);
  if (!found && moneyBar) found = moneyBar->Self().Find(name);
  if (found) found_.insert_or_assign(std::string(name), found);
  return found;
}

void UIMainPanel::AddSpecialGuest(const std::string& id) {
  if (auto* icons = Seam<IVisitorIcons>::Get()) {
    guestIcons_.emplace(id, icons->MakeSpecialGuestIcon(guestStrip_, id));
  }
}

void UIMainPanel::AddWuGuanEvent(const WuGuanEvent& event) {
  if (auto* icons = Seam<IVisitorIcons>::Get()) {
    eventIcons_.emplace(event.TimeStick, icons->MakeWuGuanEventIcon(eventStrip_, event));
  }
}

void UIMainPanel::RemoveSpecialGuest(const std::string& id) { RemoveIcon(guestIcons_, id); }

void UIMainPanel::RemoveWuGuanEvent(const WuGuanEvent& event) { RemoveIcon(eventIcons_, event.TimeStick); }

void UIMainPanel::RemoveIcon(Icons& icons, const std::string& key) {
  const auto [first, end] = icons.equal_range(key);
  if (first == end) return;
  FactoryManager::Recycle(first->second);
  icons.erase(first);
}

void UIMainPanel::RefreshWuGuanTask() {
  const std::vector<Task> tasks = SaveSystem().LoadTask().WuGuanTask.value_or(std::vector<Task>());
  if (tasks.empty()) {
    // The to-do list takes over once the last stage is done.
    Btn_WuGuanTask.SetActive(false);
    return toDoList_.Self().SetActive(true);
  }

  // The states are in order of urgency: claimable, under way, claimed.
  const TaskData task =
      std::ranges::min(tasks, {}, [](const Task& each) { return each.Data.TaskState; }).Data;
  const PropertyTask* kind = PropertyTaskManager::Load().Find(task.TaskID);
  if (!kind) return;
  Text_WuGuanTaskState.Text(1);
  Text_WuGuanTaskPro.Format(task.NowNum, std::to_string(task.TargetNum) + kind->Unit());
  Text_WuGuanTask.Format(kind->Task());
  Find("Img_WuGuanTask").SetLook(task.TaskState == TaskState::Fulfil ? "selected" : "");
}

}  // namespace wuguan
