/*
 * Plays an advert if a use is left, and on reward spends the use, resets the saved guest count and
 * works out the arrival period anew.
 */
#include "hall/guests/AttractOffer.h"

#include "frame/ui/GameToolsSystem.h"
#include "hall/guests/PeopleSystem.h"
#include "online/adverts/ADSystem.h"
#include "persistence/SaveSystem.h"

namespace wuguan {

void AttractOffer::Watch(std::function<void()> rewarded) {
  if (SaveSystem().LoadOthers().AttractGuest <= 0) return GameToolsSystem::Tip(ExcelTextType::LackTime);
  ADSystem::PlayAd(
      [rewarded = std::move(rewarded)] {
        const SaveSystem saves;
        // A second press may have been made before the first was paid.
        if (saves.LoadOthers().AttractGuest <= 0) return;
        saves.SaveOthersAttractGuestDeduct();
        saves.SaveOtherResetNormalGuest();
        // Must follow the reset, because the period is computed from the saved count.
        PeopleSystem::Instance().RefreshNormalGuestTimer();
        rewarded();
      },
      AdPosition::AttractGuest);
}

}  // namespace wuguan
