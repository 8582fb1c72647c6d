// Prepares a hall in which guests have everything to do.
#pragma once

#include "frame/data/DataManager.h"
#include "hall/guests/NormalGuest.h"
#include "hall/guests/PeopleSystem.h"
#include "playtest/Playtest.h"
#include "support/SavedGame.h"
#include "tables/facilities/PropertySheShiWuGuan.h"

namespace wuguan {

// Stores the first manual and the first level of the main hall's first `slots` slots, then enters the hall.
inline void EnterFurnishedHall(Playtest& play, int slots) {
  const DataManager data;
  data.PutInKongfu(Stored(1));
  for (const auto& levels : PropertySheShiWuGuanManager::Load().GetAllType()) {
    if (levels.front()->GetPosition() > slots) continue;
    data.PutInBuilding(*levels.front());
    data.TakeInUseBuilding(levels.front()->ID());
  }
  play.Enter();
}

// Shows every waiting guest the manual that it asks for.
inline void TeachWaitingGuests() {
  for (const NormalGuest* guest : PeopleSystem::Instance().GetReadyExericseGuest())
    guest->Btn_LearnKongfu.Click();
}

}  // namespace wuguan
