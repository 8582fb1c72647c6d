#pragma once

#include <functional>

#include "engine/system/Lifetime.h"
#include "engine/system/NamedEnum.h"

namespace wuguan {

NAMED_ENUM(EventType, GestureButtonAddListener, ThingsAdapt, ChangeMoney, ChangeReputation, ChangeYuanBao,
           CastRecipeClick, GetThirdDiscipleButton, GetSecondDiscipleButton, RefreshDisciplePanel,
           RefreshNormalTravelEventPanel, RefreshMap, NormalGuestLearn, FarmlandSelfReduce, LoginSucceed,
           RefreshRecentTime, StoredTimesKept);

// The event hub: a broadcast calls the event's listeners at once, in the order they were added.
// Every listener takes no arguments, so one of another kind does not compile and the hub needs no check of
// kinds while it runs.
class EventCenter {
 public:
  using ListenerId = int;

  // Forgets every listener.
  static void Init();

  // The listener ends with its owner, so most callers have no use for the id.
  static ListenerId AddListener(EventType type, Lifetime owner, std::function<void()> callback);
  // Raises when nobody listens to the event.
  static void RemoveListener(EventType type, ListenerId id);
  // A listener's exception ends the broadcast and reaches the caller.
  static void Broadcast(EventType type);
};

}  // namespace wuguan
