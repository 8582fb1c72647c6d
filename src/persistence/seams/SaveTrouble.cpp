/*
 * Passes a refused save's reason to the connected ISaveTrouble, if any.
 */
#include "persistence/seams/SaveTrouble.h"

#include "engine/system/Seam.h"

namespace wuguan {

void SaveTrouble::SaveRefused(std::error_code reason) {
  if (auto* tips = Seam<ISaveTrouble>::Get()) tips->SaveRefused(reason);
}

}  // namespace wuguan
