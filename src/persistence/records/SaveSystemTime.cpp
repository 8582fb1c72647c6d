#include "persistence/records/SaveSystemTime.h"

#include <algorithm>

#include "frame/kit/TimerSystem.h"
#include "persistence/store/RecordFile.h"

namespace wuguan {

TimeSave SaveSystemTime::LoadTime() const {
  auto save = LoadRecord<TimeSave>();
  if (!IsTimeText(save.LastSaveTime)) save.LastSaveTime.clear();
  if (!IsTimeText(save.StartTime)) {
    save.StartTime = TimerSystem::GetTimeStr();
    // Weeks now count from today, so a higher number would hold the weekly reset back.
    save.WeekNum = std::min(save.WeekNum, 0);
    SaveTime(save);
  }
  return save;
}

void SaveSystemTime::SaveTime(const TimeSave& save) const { SaveRecord(save); }

bool IsTimeText(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace wuguan
