#include "persistence/seams/SaveTrouble.h"

#include "engine/system/Seam.h"

namespace wuguan {

void SaveTrouble::SaveRefused() {
  if (auto* tips = Seam<ISaveTrouble>::Get()) tips->SaveRefused();
}

}  // namespace wuguan
