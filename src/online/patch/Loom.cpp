#include "online/patch/Loom.h"

#include <utility>

#include "engine/system/Log.h"
#include "engine/system/Runtime.h"

namespace wuguan {

Loom& Loom::Current() { return Runtime::State<Loom>(); }

Loom::Loom() {
  Loop::Current().OnFrame(scope_.Life(), [this](float) { Update(); });
}

void Loom::QueueOnMainThread(std::unique_ptr<LoomBase> item) {
  if (!item) return;
  const std::scoped_lock lock(mutex_);
  queue_.push_back(std::move(item));
}

void Loom::QueueOnMainThread(std::function<void()> action) {
  QueueOnMainThread(std::make_unique<LoomBase>(std::move(action)));
}

void Loom::Update() {
  std::vector<std::unique_ptr<LoomBase>> items;
  {
    const std::scoped_lock lock(mutex_);
    items.swap(queue_);
  }
  // What an item queues runs in the next frame.
  for (const auto& item : items) Guarded([&item] { item->Run(); });
}

}  // namespace wuguan
