/*
 * Gives many screens one way to raise tips and to pick grade colours, badges and title animations.
 * Each tip call looks up the TipPanel afresh and does nothing when there is none, so callers need
 * not check. The looks are worked out from the arguments, the display language or, for one badge,
 * chance, and nothing is remembered between calls.
 */
#include "frame/ui/GameToolsSystem.h"

#include "engine/system/Random.h"
#include "frame/kit/DataEncryptManager.h"
#include "frame/kit/Language.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/tips/TipPanel.h"
#include "tables/enemies/PropertyEnemy.h"

namespace wuguan {
namespace {

struct GradeLook {
  std::string_view character, word, shadow, top, bottom;
};

// Keyed by the last character of a grade. The last three rows set sprites only and bring no
// colours.
constexpr GradeLook kGradeLooks[] = {
    {"丁", "word_ding", "shadow_ding", "#c0ad83", "#978969"},
    {"丙", "word_bing", "shadow_bing", "#61d46e", "#4eaf59"},
    {"乙", "word_yi", "shadow_yi", "#6dc4eb", "#66bad7"},
    {"甲", "word_jia", "shadow_jia", "#c65bf6", "#9e64d8"},
    {"特", "word_te", "shadow_te", "#ff8851", "#ff4b3f"},
    {"神", "word_shen", "shadow_shen", "#fff457", "#ffc83d"},
    {"单", "word_dan", "shadow_dan"},
    {"双", "word_shuang", "shadow_shuang"},
    {"三", "word_san", "word_san"},
};

// Passes its arguments through unchanged, so their types choose the overload of TipPanel::AddTip.
template <class... Args>
void AddTip(const Args&... args) {
  if (auto* tips = PanelDock::GetPanel<TipPanel>()) tips->AddTip(args...);
}

}  // namespace

void GameToolsSystem::Tip(ExcelTextType type, bool isGreen, const TextArguments& args) {
  AddTip(type, isGreen, args);
}

void GameToolsSystem::Tip(PropertyPropertyType lacking, bool isGreen) { AddTip(lacking, isGreen); }

void GameToolsSystem::Tip(std::string_view text, bool isGreen) { AddTip(std::string(text), isGreen); }

void GameToolsSystem::AmountTip(ExcelTextType type, bool isGreen, int amount) {
  if (auto* tips = PanelDock::GetPanel<TipPanel>()) tips->AddAmountTip(type, isGreen, amount);
}

void GameToolsSystem::DiscipleTip() {
  if (auto* tips = PanelDock::GetPanel<TipPanel>()) tips->AddDiscipleTip();
}

void GameToolsSystem::PowerTip(int nowPower, int changePower) {
  if (auto* tips = PanelDock::GetPanel<TipPanel>()) tips->AddPowerTip(nowPower, changePower);
}

void GameToolsSystem::GetLevelColor(std::string_view grade, Color& top, Color& bottom, const Image& level,
                                    const Image& shadow) {
  // For 双甲 the row of 甲 matches, not that of 双, since only the ending counts. No two rows share a
  // character, so at most one applies, and a grade that matches none changes nothing.
  for (const GradeLook& look : kGradeLooks) {
    if (!grade.ends_with(look.character)) continue;
    // Text that does not parse as a colour leaves the caller's own value in place, so `top` and
    // `bottom` must hold something usable beforehand.
    top = Color::Parse(look.top).value_or(top);
    bottom = Color::Parse(look.bottom).value_or(bottom);
    level.SetSprite(look.word);
    shadow.SetSprite(look.shadow);
  }
}

// The sprite's name is built from the enemy's number: 3 asks for PinZhi_3. The pictures must keep
// to this naming.
const Sprite* GameToolsSystem::GetPinZhi(const PropertyEnemy& enemy) {
  return FactoryManager::GetSprite(fmt::format("PinZhi_{}", enemy.GetPinZhiInt()));
}

const Sprite* GameToolsSystem::GetXingSprite(const PropertyEnemy& enemy) {
  return FactoryManager::GetSprite(fmt::format("WuXing_{}", enemy.GetWuXing()));
}

const Sprite* GameToolsSystem::GetJingJie(const PropertyEnemy&) {
  constexpr int kRealmFrames = 6;
  // Drawn anew on each call, so asking twice for the same opponent can give two different badges.
  return FactoryManager::GetSprite(fmt::format("JingJie_{}", Random::Range(0, kRealmFrames)));
}

void GameToolsSystem::SkeletonInbetweening(const Figure& title) {
  constexpr float kEntranceSeconds = 1.167f;
  // The first skin is for simplified script, the second for traditional.
  title.SetSkin(InDisplayLanguage("jtbt", "ftbt"));
  title.Play("start", false);
  // The idle loop waits behind the entrance for a delay written by hand above, so a longer or
  // shorter entrance needs that number changed too.
  title.Queue("idle", true, kEntranceSeconds);
}

}  // namespace wuguan
