#pragma once

#include "engine/figure/Figure.h"
#include "engine/scene/Color.h"
#include "engine/ui/Image.h"
#include "frame/data/GameQueries.h"
#include "frame/kit/UITextManager.h"
#include "tables/core/PropertyPropertyType.h"

namespace wuguan {

// Toasts, and the colours and badges that many screens share. It has no state. Without a stage, toasts
// go nowhere, so a rule may call them.
class GameToolsSystem : public GameQueries {
 public:
  // Green for good news, red otherwise.
  static void Tip(ExcelTextType type, bool isGreen = false, const TextArguments& args = {});
  // Says that there is not enough of the item.
  static void Tip(PropertyPropertyType lacking, bool isGreen = false);
  static void Tip(std::string_view text, bool isGreen = false);
  // A change by an amount, such as a stat's: one still waiting to be shown takes the amount into its own.
  static void AmountTip(ExcelTextType type, bool isGreen, int amount);
  // Says that a trainee has joined.
  static void DiscipleTip();
  // Counts a power up or down to its new value.
  static void PowerTip(int nowPower, int changePower);

  // By the last character of a grade such as 双甲. Whatever that character does not decide is left as it is.
  static void GetLevelColor(std::string_view grade, Color& top, Color& bottom, const Image& level,
                            const Image& shadow);
  static Color CostColorBlack(bool enough) { return enough ? kBlack : kShortColor; }
  static Color CostColorWhite(bool enough) { return enough ? kWhite : kShortColor; }
  // All zero when the text is no colour.
  static Color HexToColor(std::string_view text) { return Color::Parse(text).value_or(Color{0, 0, 0, 0}); }

  static const Sprite* GetPinZhi(const PropertyEnemy& enemy);
  static const Sprite* GetXingSprite(const PropertyEnemy& enemy);
  // Opponents have no realm, so any frame will do.
  static const Sprite* GetJingJie(const PropertyEnemy& enemy);

  // Plays a lettered title in the display language: its entrance, then its idle loop.
  static void SkeletonInbetweening(const Figure& title);

 private:
  static constexpr Color kShortColor{0.7647059f, 0.2156863f, 0.2078431f, 1};
};

}  // namespace wuguan
