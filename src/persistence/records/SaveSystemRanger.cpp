/*
 * Stores each ranger as a JSON text of its own, so one unreadable entry is skipped without losing
 * the rest. A full save rebuilds the list from the live rangers, while a single save rereads the
 * file and replaces one entry.
 */
#include "persistence/records/SaveSystemRanger.h"

#include "engine/system/Seam.h"
#include "persistence/seams/LiveRangers.h"
#include "persistence/store/RecordFile.h"

namespace wuguan {

std::vector<RangerData> RangerSave::Rangers() const {
  std::vector<RangerData> rangers;
  for (const std::string& json : RangerDatas) {
    if (auto ranger = TryFromJson<RangerData>(json)) rangers.push_back(std::move(*ranger));
  }
  return rangers;
}

RangerSave SaveSystemRanger::LoadRanger() const { return LoadRecord<RangerSave>(); }

void SaveSystemRanger::SaveRanger(const RangerSave& save) const { SaveRecord(save); }

void SaveSystemRanger::SaveRanger() const {
  // Without this check the empty list given by an unconnected LiveRangers would overwrite the
  // stored rangers.
  if (!Seam<ILiveRangers>::Get()) return;
  RangerSave save;
  for (const RangerData& ranger : LiveRangers::GetAllRangerDatas())
    save.RangerDatas.push_back(ToJson(ranger));
  SaveRanger(save);
}

void SaveSystemRanger::SaveRanger(const RangerData& ranger) const {
  ChangeRecord(LoadRanger(), [&ranger](RangerSave& save) {
    // Unreadable entries never match, so they stay as they are.
    const auto entry = std::ranges::find_if(save.RangerDatas, [&ranger](const std::string& json) {
      const auto stored = TryFromJson<RangerData>(json);
      return stored && stored->ID == ranger.ID;
    });
    if (entry != save.RangerDatas.end()) *entry = ToJson(ranger);
  });
}

}  // namespace wuguan
