/*
 * Takes a puff from the pool, centres it on a node, scales it to cover that node, and gives it
 * back when its clip ends.
 */
#include "hall/facilities/Effect_Build.h"

#include <algorithm>

#include "hall/scene/MainPanel.h"

namespace wuguan {
namespace {

constexpr float kDrawnSize = 100;

}  // namespace

void Effect_Build::Over(const Node& covered) {
  const MainPanel* hall = MainPanel::Current();
  // With no hall there is no layer to hold the puff, so none is made.
  if (!hall) return;
  const Rect box = covered.WorldRect();
  auto& puff = FactoryManager::GetTemplateScriptSync<Effect_Build>(hall->TopUI());
  puff.Self().SetWorldPosition(box.Centre());
  puff.Init(std::max(box.Size().x, box.Size().y));
}

void Effect_Build::Init(float size) {
  // A node of 250 by 120 gives size 250 and so a scale of 2.5.
  Self().SetScale(size / kDrawnSize);
  const Figure smoke = Find("Smoke");
  smoke.Play("puff", false);
  After(smoke.ClipLength("puff"), [this] { Recycle(); });
}

}  // namespace wuguan
