/*
 * Shows drawn cards in one of two ways and ends both in the same list of rewards. Show chooses by
 * the number of cards: a single one goes onto the strip that Update moves frame by frame, more go
 * to the Deal routine. Finish cuts either short, and phase_ tells the buttons whether there is
 * still something to skip.
 */
#include "combat/insight/DrawPanel.h"

#include "combat/insight/Ept_LifeExperienceDraw.h"
#include "combat/insight/Ept_LifeExperienceGot.h"
#include "combat/insight/ZhenyiShop.h"
#include "tables/RandomSystem.h"

namespace wuguan {

namespace {

// The strip runs at full speed up to its first position, and then brakes so that its middle card, which is
// the drawn one, comes to rest in the middle of the screen. Speeds are units a frame.
constexpr int kStripCards = 31;
constexpr float kSpeed = 60;
constexpr float kAcceleration = 2;
// Braking from 60 by 2 a frame covers 58 + 56 + ... + 2 = 870 units, which is this value, so the
// strip comes to rest at 0. kStart lies 15 frames of full speed further out, at 1770.
constexpr float kFirstPosition = kSpeed * (kSpeed / kAcceleration - 1) / 2;
constexpr float kStart = kFirstPosition + 15 * kSpeed;
constexpr float kRestSeconds = 1;
constexpr float kCardInterval = 0.2f;

}  // namespace

void DrawPanel::Awake() {
  OnClick("Btn_Mask", [this] { Finish(); });
  OnClick("RewardPanel", [this] { Finish(); });
  OnClick("Btn_Again", [this] { Again(); });
  OnClick("Btn_Confirm", [this] { Leave(); });
  OnClick("Btn_Back", [this] { Leave(); });
}

void DrawPanel::Show(RowList<PropertyZhenYi> cards, Button opener) {
  if (cards.empty()) return;
  // Must be set before State() is asked below, since State() counts these cards.
  cards_ = std::move(cards);
  opener_ = std::move(opener);
  opener_.SetInteractable(false);
  showing_.Renew();
  Self().SetActive(true);
  FactoryManager::RecycleAllChild({Strip, Rewards});
  RewardPanel.SetActive(State() == DrawState::Ten);
  Btn_Back.SetActive(State() == DrawState::Ten);
  State() == DrawState::One ? StartStrip() : Routine::Start(showing_.Life(), Deal());
}

void DrawPanel::StartStrip() {
  auto strip = RandomSystem::GetItemListEqualProRepe(PropertyZhenYiManager::Load().AllRows(), kStripCards);
  strip.at(kStripCards / 2) = cards_.front();
  for (const PropertyZhenYi* card : strip) {
    FactoryManager::GetTemplateScriptSync<Ept_LifeExperienceDraw>(Strip).Init(*card);
  }
  Strip.SetX(kStart);
  speed_ = kSpeed;
  phase_ = Phase::Sliding;
}

void DrawPanel::Update() {
  if (phase_ != Phase::Sliding) return;
  if (Strip.Position().x <= kFirstPosition) speed_ -= kAcceleration;
  if (speed_ >= 0) return Strip.SetX(Strip.Position().x - speed_);
  phase_ = Phase::Stopped;
  Tween::Delay(showing_.Life(), kRestSeconds, [this] { Finish(); });
}

Routine DrawPanel::Deal() {
  phase_ = Phase::Dealing;
  while (Rewards.ChildCount() < std::ssize(cards_)) {
    AddReward();
    co_await Wait(kCardInterval);
  }
  phase_ = Phase::Done;
}

void DrawPanel::AddReward() {
  // The number of rewards laid out so far is the index of the next card, so Finish carries on
  // where Deal stopped without repeating one.
  const PropertyZhenYi& card = *cards_.at(Rewards.ChildCount());
  FactoryManager::GetTemplateScriptSync<Ept_LifeExperienceGot>(Rewards).Init(card);
}

bool DrawPanel::Finish() {
  if (std::exchange(phase_, Phase::Done) == Phase::Done) return false;
  // The rest delay and Deal both run on this scope's life, so it is renewed before the list is
  // filled at once.
  showing_.Renew();
  FactoryManager::RecycleAllChild(Strip);
  RewardPanel.SetActive(true);
  Btn_Back.SetActive(true);
  while (Rewards.ChildCount() < std::ssize(cards_)) AddReward();
  return true;
}

void DrawPanel::Again() {
  // A press during the show skips to the rewards, and the next one draws again. If that draw
  // yields no cards, Show returns at once and the old rewards stay up.
  if (Finish()) return;
  Show(State() == DrawState::One ? ZhenyiShop::DrawOnce() : ZhenyiShop::DrawTenTimes(), opener_);
}

void DrawPanel::Leave() {
  if (Finish()) return;
  opener_.SetInteractable(true);
  Self().SetActive(false);
}

}  // namespace wuguan
