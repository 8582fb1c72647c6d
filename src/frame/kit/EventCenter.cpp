/*
 * Keeps the listeners of each event in one runtime table and calls them straight from Broadcast.
 * Each entry carries its owner's Lifetime, and entries of ended owners are dropped whenever that
 * event's list is fetched, so an owner need not unsubscribe.
 */
#include "frame/kit/EventCenter.h"

#include <map>
#include <stdexcept>
#include <vector>

#include "engine/system/Runtime.h"

namespace wuguan {
namespace {

struct Listener {
  EventCenter::ListenerId id;
  Lifetime owner;
  std::function<void()> callback;
};

struct EventTable {
  std::map<EventType, std::vector<Listener>> listeners;
  EventCenter::ListenerId lastId = 0;
};

std::vector<Listener>& ListenersOf(EventType type) {
  auto& listeners = Runtime::State<EventTable>().listeners[type];
  std::erase_if(listeners, [](const Listener& listener) { return !listener.owner.Alive(); });
  return listeners;
}

}  // namespace

// lastId runs on, so an id from before can't match a listener added later.
void EventCenter::Init() { Runtime::State<EventTable>().listeners.clear(); }

EventCenter::ListenerId EventCenter::AddListener(EventType type, Lifetime owner,
                                                 std::function<void()> callback) {
  const ListenerId id = ++Runtime::State<EventTable>().lastId;
  ListenersOf(type).push_back({id, std::move(owner), std::move(callback)});
  return id;
}

void EventCenter::RemoveListener(EventType type, ListenerId id) {
  auto& listeners = ListenersOf(type);
  if (listeners.empty()) throw std::logic_error(fmt::format("没有该事件{0}", NameOf(type)));
  // An id that isn't in the list changes nothing.
  std::erase_if(listeners, [id](const Listener& listener) { return listener.id == id; });
}

void EventCenter::Broadcast(EventType type) {
  // A copy, because a listener may add another or close the screen of a later one.
  for (const Listener& listener : std::vector(ListenersOf(type))) {
    // Asked again here, as an earlier callback may have ended this owner since the copy was made.
    // A listener added meanwhile waits for the next broadcast.
    if (listener.owner.Alive()) listener.callback();
  }
}

}  // namespace wuguan
