/*
 * Reads and writes the sound switches as one whole record, without checking or changing them.
 */
#include "persistence/records/SaveSystemSetting.h"

#include "persistence/store/RecordFile.h"

namespace wuguan {

SettingSave SaveSystemSetting::LoadSetting() const { return LoadRecord<SettingSave>(); }

void SaveSystemSetting::SaveSetting(const SettingSave& save) const { SaveRecord(save); }

}  // namespace wuguan
