/*
 * Keeps each state twice: slots_ finds it by type, and states_ owns it in the order of completion.
 */
#include "engine/system/Runtime.h"

#include <stdexcept>

namespace wuguan {

Runtime::Runtime(Environment environment)
    : environment_(std::move(environment)), random_(environment_.seed), loop_(environment_.clock) {
  if (current_) throw std::logic_error("a Runtime already exists");
  if (!BundleFolder().empty()) assets_.Mount(BundleFolder(), DataFolder() / "Update");
  current_ = this;
}

Runtime::~Runtime() {
  while (!states_.empty()) {
    auto [slot, state] = std::move(states_.back());
    states_.pop_back();
    state.reset();
    // Cleared only after the state is destroyed, so its destructor can still find it and the
    // states finished earlier.
    slots_[slot] = nullptr;
  }
  current_ = nullptr;
}

void Runtime::NoRuntime() { throw std::logic_error("no Runtime exists"); }

std::size_t Runtime::NewSlot() {
  // Counted for the whole process, so a type keeps its slot across restarts.
  static std::atomic<std::size_t> next = 0;
  if (next >= kSlotCount) throw std::logic_error("too many kinds of Runtime state");
  return next++;
}

void Runtime::Keep(std::size_t slot, std::shared_ptr<void> state) {
  const std::scoped_lock lock(making_);
  if (slots_[slot]) throw std::logic_error("a Runtime state was made twice");
  // Stored once the state is fully built, since Find reads it without the lock.
  slots_[slot] = state.get();
  states_.emplace_back(slot, std::move(state));
}

}  // namespace wuguan
