/*
 * Finds the screen or hall area where a task or a to-do row can be dealt with, and returns the
 * step that goes there without running it. Most targets are plain functions in two tables, one
 * searched by task type and one by row range. Targets that depend on a value known only at the
 * call, such as a facility area or a ranger's id, are returned as lambdas instead.
 */
#include "progress/tasks/GoActions.h"

#include <algorithm>
#include <vector>

#include "combat/equipment/EquipmentCompoundPanel.h"
#include "combat/forge/CastPanel.h"
#include "combat/insight/MysteryMenPanel.h"
#include "combat/ladder/DailyChallengePanel.h"
#include "disciples/master/ZhangMenPanel.h"
#include "disciples/prayer/LunvaleNiangPrayPanel.h"
#include "disciples/screens/StoriesAndThingsPanel.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/PanelKit.h"
#include "hall/chase/ChivalricPanel.h"
#include "hall/facilities/MenuPanel.h"
#include "hall/rangers/RangerDetailPanel.h"
#include "hall/rangers/RangerSystem.h"
#include "hall/scene/GestureSystem.h"
#include "hall/scene/cells/CastSwordMountainPanel.h"
#include "progress/letters/LetterPanel.h"
#include "progress/pass/ZhanLingPanel.h"
#include "progress/tasks/WuGuanTaskPanel.h"

namespace wuguan {
namespace {

// The area is a template argument, so each instance is a function without parameters and fits the
// void (*go)() of the tables. The templates below take their screen and page the same way.
template <HallArea kArea>
void Camera() {
  GestureSystem::Instance().PanelMove(kArea, 0);
}

template <class Screen>
void Open() {
  PanelKit::OpenPanel<Screen>();
}

template <class Screen, int kPage>
void OpenPage() {
  typename Screen::DataType data;
  data.Panel = kPage;
  PanelKit::OpenPanel<Screen>(data);
}

void OpenInsightDraw() {
  // The draw is a button on the stall's own panel, so the panel has to be open before it can be
  // clicked; if none comes back, nothing is clicked.
  if (auto* stall = PanelKit::OpenPanel<MysteryMenPanel>()) Button(stall->Self().Find("Btn_Draw")).Click();
}

void OpenChase() { PanelDock::OpenPanel<ChivalricPanel>(); }

template <RangerDetailPanelData::Page kPage>
void OpenFirstRanger() {
  const std::vector<IRanger*> hired = RangerSystem::Instance().GetRangerList();
  // With nobody hired there is no ranger to show, and hired.front() would be undefined on an empty
  // list.
  if (hired.empty()) return GameToolsSystem::Tip(ExcelTextType::NoRanger);
  PanelKit::OpenPanel<RangerDetailPanel>({hired.front(), kPage});
}

// The id arrives as text and is turned into a number for the lookup. An id that matches no ranger
// opens nothing.
void OpenRanger(const std::string& id) {
  if (IRanger* ranger = RangerSystem::Instance().GetRanger(DataEncryptManager::StringToIntDecoder(id))) {
    PanelKit::OpenPanel<RangerDetailPanel>({ranger});
  }
}

struct TaskRoute {
  std::vector<TaskType> types;
  void (*go)();
};

using enum TaskType;

// Searched from the top, and the first route that lists the type wins, so a type belongs in one
// route only.
const TaskRoute kTaskRoutes[] = {
    {{NormalGuestTongQian, NormalGuestExercise, PickUpGarBarbage, WuGuanEventSuccess, SpecialGuest,
      HangUpJuBaoPeng},
     Camera<kAreaMainHall>},
    {{BuySheShi}, OpenPage<MenuPanel, MenuPanelData::kFacilities>},
    {{BuyKongFu}, OpenPage<MenuPanel, MenuPanelData::kManuals>},
    {{BuyRanger}, OpenPage<MenuPanel, MenuPanelData::kRangers>},
    {{XinShi}, Camera<kAreaLibrary>},
    {{MakeWine}, Camera<kAreaTemple>},
    {{HangUpMine}, Camera<kAreaForge>},
    {{ReceiveDiscipleLetter}, Open<LetterPanel>},
    {{CastEquipment}, Open<CastPanel>},
    {{Disciple2}, OpenPage<StoriesAndThingsPanel, StoriesAndThingsPanelData::kConversion>},
    {{DiscipleLearnZhenYiFinal, DiscipleLevelUp, DiscipleLevelBreak, DiscipleLearnSkill},
     OpenPage<StoriesAndThingsPanel, StoriesAndThingsPanelData::kRoster>},
    {{DiscipleTravelFinal}, OpenPage<StoriesAndThingsPanel, StoriesAndThingsPanelData::kWorld>},
    {{TalentGet}, Open<ZhangMenPanel>},
    {{BuyZhenYi}, Open<MysteryMenPanel>},
    {{DrawZhenYi}, OpenInsightDraw},
    {{ChivalricSuccess}, OpenChase},
    {{CompoundEquipment}, Open<EquipmentCompoundPanel>},
    {{RangerGift}, OpenFirstRanger<RangerDetailPanelData::Gifts>},
    {{RangerTalk}, OpenFirstRanger<RangerDetailPanelData::Talk>},
    {{LunvaleNiangPray}, Open<LunvaleNiangPrayPanel>},
    {{MineGame}, CastSwordMountainPanel::OpenMineGame},
    {{DailyChallenge}, Open<DailyChallengePanel>},
};

// Both ends are included, so the route {8, 13} serves six rows, and a single row is written with
// the same number twice.
struct ToDoRoute {
  int firstRow;
  int lastRow;
  void (*go)();
};

// These rows need the ranger's id, which a plain function cannot carry. GetToDoAction handles them
// before the search, which is why the table goes from row 18 straight to 24.
constexpr int kFirstRangerRow = 19;
constexpr int kLastRangerRow = 23;

constexpr ToDoRoute kToDoRoutes[] = {
    {1, 1, Camera<kAreaLibrary>},
    {2, 2, OpenPage<ZhanLingPanel, ZhanLingPanelData::kDaily>},
    {3, 3, OpenPage<ZhanLingPanel, ZhanLingPanelData::kWeekly>},
    {4, 4, OpenPage<ZhanLingPanel, ZhanLingPanelData::kLevels>},
    {5, 6, Open<ZhangMenPanel>},
    {7, 7, OpenPage<StoriesAndThingsPanel, StoriesAndThingsPanelData::kConversion>},
    {8, 13, OpenPage<StoriesAndThingsPanel, StoriesAndThingsPanelData::kRoster>},
    {14, 15, OpenChase},
    {16, 18, Open<LetterPanel>},
    {24, 26, Open<DailyChallengePanel>},
    {27, 30, Camera<kAreaForge>},
    {31, 32, Open<MysteryMenPanel>},
    {33, 33, Open<WuGuanTaskPanel>},
    {34, 34, Camera<kAreaTemple>},
};

}  // namespace

GoActions::Action GoActions::GetGoAction(TaskType type, int detail) {
  // A detail above 0 opens the menu at that area. With 0 or less the type falls through to its
  // table route, which opens the facilities page in general.
  if (type == BuySheShi && detail > 0) {
    return [detail] {
      MenuPanelData data;
      data.Area = detail;
      PanelKit::OpenPanel<MenuPanel>(data);
    };
  }
  for (const TaskRoute& route : kTaskRoutes) {
    if (std::ranges::count(route.types, type) > 0) return route.go;
  }
  // A type without a route gives an empty Action, so the caller has to test it before running it.
  return {};
}

GoActions::Action GoActions::GetToDoAction(int row, const std::string& multID) {
  // The id is captured by value, because the action may run after the caller's string is gone.
  if (row >= kFirstRangerRow && row <= kLastRangerRow) return [multID] { OpenRanger(multID); };
  for (const ToDoRoute& route : kToDoRoutes) {
    // Row 10 fails the ranges up to {7, 7} and stops at {8, 13}, the roster page. Row 35 lies past
    // the last range and ends with an empty Action.
    if (row >= route.firstRow && row <= route.lastRow) return route.go;
  }
  return {};
}

}  // namespace wuguan
