// The ranges that stored values must keep. A record that breaks one is damaged like a record that does not
// parse: the load sets it aside and goes on from its previous copy. Each check throws JsonMismatch.
#pragma once

namespace wuguan {

struct CurrencySave;
struct DiscipleSave;
struct EventSave;
struct FuBenSave;
struct MineSave;
struct OthersSave;
struct PropertySave;
struct TaskSave;
struct TimeSave;

void CheckStoredRanges(const CurrencySave& record);
void CheckStoredRanges(const DiscipleSave& record);
void CheckStoredRanges(const EventSave& record);
void CheckStoredRanges(const FuBenSave& record);
void CheckStoredRanges(const MineSave& record);
void CheckStoredRanges(const OthersSave& record);
void CheckStoredRanges(const PropertySave& record);
void CheckStoredRanges(const TaskSave& record);
void CheckStoredRanges(const TimeSave& record);

// The other records hold nothing that a range could be wrong for.
template <class Record>
void CheckStoredRanges(const Record&) {}

}  // namespace wuguan
