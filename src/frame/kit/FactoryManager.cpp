#include "frame/kit/FactoryManager.h"

#include <deque>
#include <map>
#include <ranges>
#include <utility>

#include "engine/scene/Stage.h"
#include "engine/system/Runtime.h"
#include "engine/system/Text.h"

namespace wuguan {
namespace {

struct Pools {
  Node Root() const { return root ? root : Stage::Current().Backstage(); }

  Node root;
  // By lower-case template name.
  std::map<std::string, std::deque<Node>> idle;
};

Pools& ThePools() { return Runtime::State<Pools>(); }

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
  auto& idle = ThePools().idle[LowerCase(name)];
  std::erase_if(idle, [](const Node& element) { return !element; });
  while (std::ssize(idle) < count) idle.push_back(Stage::Current().Instantiate(name, ThePools().Root()));
}

bool FactoryManager::Recycle(Node element) {
  if (!element) return false;
  const std::string key = LowerCase(element.Name());
  const auto pool = ThePools().idle.find(key);
  if (pool == ThePools().idle.end()) {
    Log::Info("{}", key);
  } else if (std::ranges::find(pool->second, element) == pool->second.end()) {
    pool->second.push_back(element);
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
    for (const Node& element : std::exchange(idle, {})) element.Destroy();
  }
}

Node FactoryManager::Take(std::string_view name, Vec2 position, Node parent) {
  MakePoolSync(name, 1);
  auto& idle = ThePools().idle[LowerCase(name)];
  const Node element = idle.front();
  idle.pop_front();
  element.SetParent(std::move(parent));
  element.SetPosition(position);
  element.SetScale(1);
  return element;
}

}  // namespace wuguan
