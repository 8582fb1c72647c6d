/*
 * Sells insight cards and plays their reveal. DrawOnce and DrawTenTimes have ZhenyiShop make the
 * draw, start the sound and pass the cards to Reveal. Reveal locks the buttons, shakes the chest
 * and builds one sequence, kept in reveal_, in which the cards fly out, the buttons return and
 * ShowRewards lists the cards.
 */
#include "combat/insight/DrawLifeExperiencePanel.h"

#include "combat/insight/Ept_LifeExperienceGot.h"
#include "combat/insight/ZhenyiShop.h"
#include "frame/data/DataManager.h"
#include "frame/kit/AudioManager.h"
#include "frame/kit/TimerSystem.h"
#include "frame/ui/widgets/TextAdapt.h"

namespace wuguan {

namespace {

constexpr float kOneSeconds = 0.5f;
// Ten cards start 0.2 seconds apart, the last at 1.8, and it lands at 2.15: after the buttons
// return at 2 and before the rewards come at 2.5.
constexpr float kTenSeconds = 2;
constexpr float kCardInterval = 0.2f;
constexpr float kFlightSeconds = 0.35f;
constexpr float kRewardDelay = 0.5f;
constexpr float kChestShake = 6;

void PlayDrawSound() { AudioManager::Instance().PlayEffect("Music_DrawZhenYi"); }

}  // namespace

void DrawLifeExperiencePanel::Awake() {
  OnClick("Btn_DrawOnce", [this] { DrawOnce(); });
  OnClick("Btn_DrawTen", [this] { DrawTenTimes(); });
  OnClick("Btn_Leave", [this] { ShowOrHidePanel(false); });
  for (const char* button : {"RewardPanel/Btn_Outside", "RewardPanel/Btn_Close", "RewardPanel/Btn_Take"}) {
    OnClick(button, [this] { RewardPanel.SetActive(false); });
  }
}

void DrawLifeExperiencePanel::ShowOrHidePanel(bool shown) {
  Self().SetActive(shown);
  TextRefresh();
}

void DrawLifeExperiencePanel::TextRefresh() {
  using enum PropertyPropertyType;
  Find("Text_OneCost").Bind<TextAdapt>().Show(YuanBao, ZhenyiShop::kOnePrice, false);
  Find("Text_TenCost").Bind<TextAdapt>().Show(YuanBao, ZhenyiShop::kTenPrice, false);
  MyText(Find("Text_Ingots")).Format(DataManager().GetPropertyNum(YuanBao));
}

bool DrawLifeExperiencePanel::DrawOnce() {
  const auto cards = ZhenyiShop::DrawOnce();
  // No cards means that no draw was made, so the screen is left as it is.
  if (cards.empty()) return false;
  PlayDrawSound();
  Reveal(cards, DrawOne, kOneSeconds);
  return true;
}

bool DrawLifeExperiencePanel::DrawTenTimes() {
  const auto cards = ZhenyiShop::DrawTenTimes();
  if (cards.empty()) return false;
  TimerSystem::Intance().AddTimeTask(Life(), PlayDrawSound, kCardInterval, PETimeUnit::Second,
                                     ZhenyiShop::kTenCards);
  Reveal(cards, DrawTen, kTenSeconds);
  return true;
}

Routine DrawLifeExperiencePanel::PlayDrawSounds() {
  for (int card = 0; card < ZhenyiShop::kTenCards; ++card) {
    PlayDrawSound();
    co_await Wait(kCardInterval);
  }
}

void DrawLifeExperiencePanel::Reveal(const RowList<PropertyZhenYi>& cards, const Node& group, float seconds) {
  TextRefresh();
  EnableDraws(false);
  // Shows the group in use and hides the other, whose cards may still lie there from an earlier
  // draw.
  DrawOne.SetActive(group == DrawOne);
  DrawTen.SetActive(group == DrawTen);
  Img_Chest.Shake(kChestShake, seconds);

  // A draw made just before the last one's rewards were due takes its place.
  reveal_.Kill();
  reveal_ = Tween::Sequence(Life());
  // The buttons come back before the rewards do, which leaves half a second in which a new draw
  // can begin.
  reveal_.AppendInterval(seconds).AppendCallback([this] { EnableDraws(true); });
  // The cards are copied in, as the caller's list is gone by then.
  reveal_.AppendInterval(kRewardDelay).AppendCallback([this, cards] { ShowRewards(cards); });
  for (int i = 0; i < std::ssize(cards); ++i) {
    // Insert takes a time from the start, so the flights overlap one another and the intervals
    // above: the card at index 3 leaves at 0.6 seconds.
    reveal_.Insert(static_cast<float>(i) * kCardInterval, FlyOut(group.Child(i), *cards[i]));
  }
}

Tween DrawLifeExperiencePanel::FlyOut(const Node& place, const PropertyZhenYi& card) const {
  const Node flier = place.Child(0);
  if (const Sprite* seal = FactoryManager::GetSprite(card.GetSprite()))
    Image(flier.Find("Img_Card")).SetSprite(seal);
  flier.Find("DrawLight").Bind<DrawLight>().Init(card);
  // Done as the sequence is built, before the first card flies, so the ones that wait sit unseen
  // at the chest.
  flier.SetScale(0);
  flier.SetWorldPosition(Img_Chest.WorldPosition());
  return Tween::Sequence(Life())
      .Append(flier.MoveTo({}, kFlightSeconds))
      .Join(flier.ScaleTo(1, kFlightSeconds).SetEase(Ease::OutBack));
}

void DrawLifeExperiencePanel::ShowRewards(const RowList<PropertyZhenYi>& cards) {
  AudioManager::Instance().PlayEffect("Music_RewardPanel");
  RewardPanel.SetActive(true);
  // Clears the last draw's entries, which closing the reward panel leaves in place.
  FactoryManager::RecycleAllChild(Rewards);
  for (const PropertyZhenYi* card : cards) {
    FactoryManager::GetTemplateScriptSync<Ept_LifeExperienceGot>(Rewards).Init(*card);
  }
}

void DrawLifeExperiencePanel::EnableDraws(bool enabled) {
  Button(Find("Btn_DrawOnce")).SetInteractable(enabled);
  Button(Find("Btn_DrawTen")).SetInteractable(enabled);
}

}  // namespace wuguan
