/*
 * Forwards red-dot changes to the connected IRedPoints, looked up on every call. A change made
 * while none is connected is not kept for later, dots added or removed for one entity included,
 * and callers get no sign of it.
 */
#include "persistence/seams/RedPoints.h"

#include "engine/system/Seam.h"

namespace wuguan {

void RedPoints::Refresh(RedPointTreeType type, RedPointTreeDetailType detail, const std::string& id) {
  if (auto* service = Seam<IRedPoints>::Get()) service->Refresh(type, detail, id);
}

void RedPoints::RefreshDiscipleZhenYi(const std::string& id) {
  if (auto* service = Seam<IRedPoints>::Get()) service->RefreshDiscipleZhenYi(id);
}

void RedPoints::AddMultPoint(const std::string& id, RedPointTreeType type, RedPointTreeMultType kind) {
  if (auto* service = Seam<IRedPoints>::Get()) service->AddMultPoint(id, type, kind);
}

void RedPoints::RemoveMultPoint(const std::string& id, RedPointTreeType type, RedPointTreeMultType kind) {
  if (auto* service = Seam<IRedPoints>::Get()) service->RemoveMultPoint(id, type, kind);
}

}  // namespace wuguan
