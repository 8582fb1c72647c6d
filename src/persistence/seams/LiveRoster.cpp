/*
 * Forwards each roster call to the connected ILiveRoster, which is looked up afresh every time, so
 * no pointer to it is kept between calls. With none connected, queries answer with an empty list
 * or null, which a caller can't tell from an empty roster or an unknown id.
 */
#include "persistence/seams/LiveRoster.h"

#include "engine/system/Seam.h"

namespace wuguan {

void LiveRoster::Connect(ILiveRoster& roster, const Lifetime& owner) {
  Seam<ILiveRoster>::Connect(roster, owner);
  // ILiveRoster derives from IDiscipleLookup, so the same object serves both seams. Without this
  // second connection, code that knows only the narrower seam would not reach the roster.
  Seam<IDiscipleLookup>::Connect(roster, owner);
}

std::vector<Disciple*> LiveRoster::GetDisciples() {
  if (auto* service = Seam<ILiveRoster>::Get()) return service->GetDisciples();
  return {};
}

Disciple* LiveRoster::FindDisciple(std::string_view id) {
  if (auto* service = Seam<ILiveRoster>::Get()) return service->FindDisciple(id);
  return nullptr;
}

const DiscipleData* LiveRoster::FindDiscipleData(std::string_view id) {
  if (auto* service = Seam<ILiveRoster>::Get()) return service->FindDiscipleData(id);
  return nullptr;
}

std::vector<DiscipleData> LiveRoster::GetAllDiscipleDatas() {
  if (auto* service = Seam<ILiveRoster>::Get()) return service->GetAllDiscipleDatas();
  return {};
}

void LiveRoster::RemoveDisciple(Disciple& disciple) {
  if (auto* service = Seam<ILiveRoster>::Get()) service->RemoveDisciple(disciple);
}

void LiveRoster::TakeUpDailyReset(const std::vector<DiscipleData>& records) {
  if (auto* service = Seam<ILiveRoster>::Get()) service->TakeUpDailyReset(records);
}

void LiveRoster::KeepTimesBehind(double now) {
  if (auto* service = Seam<ILiveRoster>::Get()) service->KeepTimesBehind(now);
}

}  // namespace wuguan
