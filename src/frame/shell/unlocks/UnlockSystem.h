#pragma once

#include "engine/system/Lifetime.h"
#include "frame/ui/PanelKit.h"
#include "persistence/seams/Unlocks.h"

namespace wuguan {

// Opens the game's functions as the reputation grows. Nothing of it is saved: making it replays, silently,
// the unlocks of every level reached.
class UnlockSystem : public IUnlocks {
 public:
  UnlockSystem();
  static UnlockSystem& Instance();

 private:
  void ReputationRaised(int oldReputation, int newReputation) override;

  static void Refresh(int level, bool init);
  // What shows or runs from now on.
  static void Unlock(GameFunction function);
  // What happens only at the moment a function is gained.
  static void Welcome(GameFunction function);

  Scope scope_;
};

}  // namespace wuguan
