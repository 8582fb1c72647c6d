/*
 * Carries out the developer panel's requests on the stored game. Grants go through DataManager,
 * while the clock functions load whole records, change their time fields and save them again. No
 * state is kept here between calls, so each one starts from what the saves hold at that moment.
 */
#include "frame/shell/developer/DeveloperActions.h"

#include "engine/system/Device.h"
#include "engine/system/Loop.h"
#include "frame/data/DataManager.h"
#include "frame/kit/TimerSystem.h"
#include "frame/shell/settings/LanguageSwitch.h"
#include "frame/ui/Tools.h"
#include "persistence/SaveSystem.h"
#include "persistence/store/JsonWriter.h"
#include "persistence/store/KXSaveGame.h"
#include "tables/ExcelSystem.h"

namespace wuguan {
namespace {

constexpr int kItemGrant = 100;
constexpr int kFragmentGrant = 500;
constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr std::int64_t kWeek = 7 * kDay;

// All three stamps get the same moment, so the time record and the task record agree on how much
// time has passed.
void SetStoredClocks(std::int64_t seconds) {
  const SaveSystem saves;
  TimeSave time = saves.LoadTime();
  TaskSave tasks = saves.LoadTask();
  time.LastSaveTime = time.StartTime = tasks.ZhanLingStartTime = std::to_string(seconds);
  saves.SaveTime(time);
  saves.SaveTask(tasks);
}

}  // namespace

void DeveloperActions::AddProperty(std::string_view id) {
  if (id.empty()) return;
  // The table is searched by encoded id, so the typed text is encoded first; an unknown id finds
  // null and grants nothing.
  const PropertyProperty* item = ExcelSystem::GetPropertyProperty(DataEncryptManager::StringEncoder(id));
  if (item) DataManager().AddProperty(item->ID(), kItemGrant);
}

void DeveloperActions::AddDiscipleSuiPian() {
  using enum PropertyPropertyType;
  for (const auto kind :
       {TuXiDiZiSuiPian, MuXiDiZiSuiPian, ShuiXiDiZiSuiPian, JinXiDiZiSuiPian, HuoXiDiZiSuiPian}) {
    DataManager().AddProperty(kind, kFragmentGrant);
  }
}

void DeveloperActions::ToLastDay() {
  // Counts from the stored time, so two presses with no other time save between them go back
  // 172,800 seconds. ToWeeksAgo counts from now, so pressing it again does not add up.
  SetStoredClocks(Tools::TimeTransferLong(SaveSystem().LoadTime().LastSaveTime) - kDay);
}

void DeveloperActions::ToWeeksAgo(int weeks) {
  SetStoredClocks(Tools::TimeTransferLong(TimerSystem::GetTimeStr()) - weeks * kWeek);
}

void DeveloperActions::ChangeLanguage() { LanguageSwitch::Switch(); }

void DeveloperActions::CopySavesToClipboard() {
  JsonWriter json;
  json.BeginObject();
  for (const SaveFileText& file : KXSaveGame::ReadAllFiles()) {
    json.Key(file.Name);
    json.Text(file.Text);
  }
  json.EndObject();
  Device::SetClipboard(json.Take());
}

void DeveloperActions::ClearDataAndQuit() {
  // After the frame's own work, which could otherwise write a record again.
  Loop::Current().AtFrameEnd([] {
    KXSaveGame::DeleteAllFiles();
    Loop::Current().Quit();
  });
}

}  // namespace wuguan
