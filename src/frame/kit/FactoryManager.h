#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/system/TypeName.h"
#include "engine/ui/Sprite.h"

namespace wuguan {

// Assets by name, and a pool of elements for each template. Names ignore case.
class FactoryManager {
 public:
  // Sets the node under which idle elements wait. Until then they wait backstage.
  static void Init(Node pool);

  // The bytes of a data asset, such as "UITextManager", or nothing.
  static std::optional<std::string_view> GetResource(std::string_view name);
  static const Sprite* GetSprite(std::string_view name) { return Sprite::Find(name); }
  static bool IsEmptySprite(const Sprite* sprite) { return sprite && sprite == GetSprite("image_empty"); }
  // A table in the display language.
  template <class Manager>
  static const Manager& GetManager() {
    return Manager::Load();
  }

  // An element, shown under `parent` at scale 1. Raises when the template is missing.
  static Node GetTemplateSync(std::string_view name, Vec2 position, Node parent);
  // The same for the template named after T, with a T bound to it.
  template <class T>
  static T& GetTemplateScriptSync(Node parent, Vec2 position = {}) {
    if constexpr (requires { T::kIdleLife; }) KeepIdleFor(TypeName<T>(), T::kIdleLife);
    const Node element = Take(TypeName<T>(), position, std::move(parent));
    T& script = element.Bind<T>();
    element.SetActive(true);
    return script;
  }
  template <class T>
  static Node GetTemplateSync(Node parent) {
    return GetTemplateScriptSync<T>(std::move(parent)).Self();
  }

  // Adds elements to a pool until `count` of them are idle.
  static void MakePoolSync(std::string_view name, int count);
  template <class T>
  static void PreLoad(int count) {
    MakePoolSync(TypeName<T>(), count);
  }

  // Hides an element, ends its tweens, timers and listeners, and keeps it for the next taker. One that is
  // already idle is left alone. False when the element no longer exists.
  static bool Recycle(Node element);
  static void RecycleAllChild(Node parent, int first = 0);
  static void RecycleAllChild(const std::vector<Node>& parents);
  // Destroys every idle element.
  static void Recycle2Cache();
  // An element let go of and not taken again is destroyed once it has waited this many seconds, at the next
  // trim, unless its pool was filled in advance to hold it. The pools are trimmed once a period.
  static constexpr double kUsualIdleLife = 4;
  static constexpr double kTrimPeriod = 1;
  // Small elements that the hall takes and lets go of again every few seconds, such as money piles and the
  // texts that rise from them, may wait longer: a player who taps every few seconds would otherwise have
  // them made anew each time. A type asks for it with `static constexpr double kIdleLife`.
  static constexpr double kFrequentIdleLife = 12;
  // The longest that any idle element waits.
  static constexpr double kLongestIdleLife = std::max(kUsualIdleLife, kFrequentIdleLife);

 private:
  // Sets how long the idle elements of a template wait, when longer than kUsualIdleLife.
  static void KeepIdleFor(std::string_view name, double seconds);
  // An element in place under its parent, but not yet active.
  static Node Take(std::string_view name, Vec2 position, Node parent);
};

}  // namespace wuguan
