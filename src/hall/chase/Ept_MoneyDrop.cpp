/*
 * Plays the fall of dropped coins and then swaps them for a floating amount; it only shows the
 * number and pays nothing itself.
 */
#include "hall/chase/Ept_MoneyDrop.h"

#include "frame/ui/UIRoot.h"
#include "frame/ui/rewards/Ept_AddMoneyString.h"

namespace wuguan {
namespace {

constexpr Vec2 kFallFrom{0, 160};
constexpr Vec2 kFallTo{60, -110};
constexpr float kFallSeconds = 0.7f;
constexpr float kLieSeconds = 2;

}  // namespace

void Ept_MoneyDrop::Init(int amount) const {
  const Node coins = Find("Img_Money");
  coins.SetPosition(kFallFrom);
  coins.MoveTo(kFallTo, kFallSeconds).SetEase(Ease::OutBounce);
  After(kLieSeconds, [this, coins, amount] {
    // Coins that are no longer shown leave out the floating amount, but they still go back to the
    // pool.
    if (Self().Shown()) {
      auto& text = FactoryManager::GetTemplateScriptSync<Ept_AddMoneyString>(UIRoot::Instance().PopUITrans);
      text.Self().SetWorldPosition(coins.WorldRect().Centre());
      text.Init(amount);
    }
    FactoryManager::Recycle(Self());
  });
}

}  // namespace wuguan
