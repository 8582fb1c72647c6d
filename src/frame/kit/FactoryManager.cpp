/*
 * Lends out scene elements from pools kept by lower-case template name, and reads data assets.
 * Take fills a pool that has run empty and hands out the element that has waited longest; Recycle
 * resets one and puts it at the back. The first Fill also starts a fixed-step handler that trims
 * elements idle for too long. All pools live in the runtime state.
 */
#include "frame/kit/FactoryManager.h"

#include <algorithm>
#include <deque>
#include <map>
#include <ranges>
#include <utility>

#include "engine/scene/Stage.h"
#include "engine/system/Loop.h"
#include "engine/system/Runtime.h"
#include "engine/system/Text.h"

namespace wuguan {
namespace {

// An element that nobody has taken for this long is destroyed, unless its pool was filled in advance to
// hold it. The screens that a player goes back to find theirs still waiting.
constexpr double kIdleLife = FactoryManager::kUsualIdleLife;
// Adding 0.5 rounds to the nearest step, as a quotient such as 49.9999 would otherwise be cut to
// 49.
constexpr int kStepsBetweenTrims = static_cast<int>(FactoryManager::kTrimPeriod / Loop::kFixedStep + 0.5);

struct Idle {
  Node element;
  double since = 0;
};

struct Pools {
  Node Root() const { return root ? root : Stage::Current().Backstage(); }
  void TrimLater();
  void Trim();

  Node root;
  // By lower-case template name, the longest idle first.
  std::map<std::string, std::deque<Idle>> idle;
  // How many of each stay however long they wait: what was filled in advance.
  std::map<std::string, int> kept;
  // How long the idle elements of the templates that wait longer than kIdleLife wait.
  std::map<std::string, double, std::less<>> life;
  Scope trimming;
  bool listening = false;
  int stepsToTrim = 0;
};

Pools& ThePools() { return Runtime::State<Pools>(); }

void Pools::TrimLater() {
  // Fill calls this each time, but the handler is added once.
  if (std::exchange(listening, true)) return;
  Loop::Current().OnFixedStep(trimming.Life(), [this] {
    if (++stepsToTrim >= kStepsBetweenTrims) {
      stepsToTrim = 0;
      Trim();
    }
  });
}

void Pools::Trim() {
  const double now = Loop::Current().Time();
  bool destroyed = false;
  for (auto& [key, elements] : idle) {
    const int keep = kept[key];
    const auto longer = life.find(key);
    const double wait = longer == life.end() ? kIdleLife : longer->second;
    // The front has waited longest, so the first one still too recent ends the search. With 5
    // idle, 2 to keep and all past their wait, the oldest 3 go.
    while (std::ssize(elements) > keep && now - elements.front().since >= wait) {
      // An element may have been destroyed elsewhere while it waited; then only its entry goes.
      if (elements.front().element) elements.front().element.Destroy();
      elements.pop_front();
      destroyed = true;
    }
  }
  if (destroyed) Stage::Current().ReleaseLeftovers();
}

void Fill(const std::string& key, std::string_view name, int count) {
  Pools& pools = ThePools();
  auto& idle = pools.idle[key];
  // Entries whose element is gone must not count, and Take relies on a living front. Of 3 entries
  // with 1 gone, a count of 5 makes 3 new ones.
  std::erase_if(idle, [](const Idle& waiting) { return !waiting.element; });
  while (std::ssize(idle) < count) {
    idle.push_back({Stage::Current().Instantiate(name, pools.Root()), Loop::Current().Time()});
  }
  pools.TrimLater();
}

}  // namespace

void FactoryManager::Init(Node pool) { ThePools().root = std::move(pool); }

std::optional<std::string_view> FactoryManager::GetResource(std::string_view name) {
  for (const char* folder : {"texts", "data"}) {
    if (auto bytes = Runtime::Current().Assets().Read(fmt::format("{}/{}.json", folder, name))) return bytes;
  }
  return std::nullopt;
}

Node FactoryManager::GetTemplateSync(std::string_view name, Vec2 position, Node parent) {
  const Node element = Take(name, position, std::move(parent));
  element.SetActive(true);
  return element;
}

void FactoryManager::MakePoolSync(std::string_view name, int count) {
  const std::string key = LowerCase(name);
  int& kept = ThePools().kept[key];
  // Only ever raised: asking for 5 and then 3 keeps 5.
  kept = std::max(kept, count);
  Fill(key, name, count);
}

bool FactoryManager::Recycle(Node element) {
  if (!element) return false;
  // The pool is found by the element's own name, so renaming a taken element could send it
  // elsewhere. Without a pool it is logged and left as it was, yet the result is true.
  const std::string key = LowerCase(element.Name());
  const auto pool = ThePools().idle.find(key);
  if (pool == ThePools().idle.end()) {
    Log::Info("{}", key);
  } else if (std::ranges::find(pool->second, element, &Idle::element) == pool->second.end()) {
    // Queued only if not there already, or two takers would get the same element. Adding at the
    // back keeps the queue in order of waiting.
    pool->second.push_back({element, Loop::Current().Time()});
    element.SetActive(false);
    element.EndLife();
    element.SetParent(ThePools().Root());
    element.SetPosition({});
  }
  return true;
}

void FactoryManager::RecycleAllChild(Node parent, int first) {
  for (const Node& child : parent.Children() | std::views::drop(first)) {
    if (!Recycle(child)) Log::Error("{}回收失败", child.Name());
  }
  if (parent.ChildCount() > first) Log::Error("{}尚未回收所有子物体", parent.Name());
}

void FactoryManager::RecycleAllChild(const std::vector<Node>& parents) {
  for (const Node& parent : parents) RecycleAllChild(parent);
}

void FactoryManager::Recycle2Cache() {
  for (auto& [key, idle] : ThePools().idle) {
    // Elements filled in advance go too. The emptied pools keep their names, so elements still in
    // use can be recycled later.
    for (const Idle& waiting : std::exchange(idle, {})) waiting.element.Destroy();
  }
}

void FactoryManager::KeepIdleFor(std::string_view name, double seconds) {
  if (seconds > kIdleLife) ThePools().life.insert_or_assign(LowerCase(name), seconds);
}

Node FactoryManager::Take(std::string_view name, Vec2 position, Node parent) {
  const std::string key = LowerCase(name);
  Fill(key, name, 1);
  auto& idle = ThePools().idle[key];
  const Node element = idle.front().element;
  idle.pop_front();
  element.SetParent(std::move(parent));
  element.SetPosition(position);
  element.SetScale(1);
  return element;
}

}  // namespace wuguan
