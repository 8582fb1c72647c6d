/*
 * Runs six small games played with a visiting guest on a shared base, which fills in the guest's
 * details and then hands over to the game's own Begin. The rules and counts sit in helper types
 * and the save, while the panels turn their results into figures, labels and popups. Games that
 * move by themselves do so in fixed updates or tweens, and their buttons are locked while input
 * would disturb them. How a visit ends differs: some games end it on closing, the wheel when its
 * spins run out.
 */
#include "hall/visitors/InteractiveGamePanels.h"

#include "engine/system/Random.h"
#include "frame/data/DataManager.h"
#include "frame/kit/AudioManager.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/MainScreen.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/rewards/Ept_PropertyGot.h"
#include "frame/ui/rewards/RewardDetailPanel.h"
#include "frame/ui/widgets/TextAdapt.h"
#include "online/adverts/ADSystem.h"
#include "persistence/SaveSystem.h"
#include "persistence/seams/HallVisitors.h"
#include "tables/visitors/PropertySpecialGuest.h"

namespace wuguan {
namespace {

using Kind = PropertyPropertyType;

constexpr float kSectorDegrees = 360.f / PrizeWheel::kSectors;
constexpr float kFastDegrees = 720;
constexpr float kFastSpeed = 10;

// Plays the clip once and queues the looping idle behind it, so the figure does not freeze on the
// last frame.
void React(const Figure& figure, std::string_view clip) {
  figure.Play(clip, false);
  figure.Queue("idle", true);
}

void ShowDie(const Image& die, int count) {
  constexpr float kSeconds = 0.35f, kTumble = 200;
  die.SetSprite(fmt::format("TouZi{}", count));
  // Zero is the die before a throw: it gets its sprite but does not tumble.
  if (count == 0) return;
  // Starts turned by 200 degrees and swings back to upright in 0.35 seconds, passing it slightly
  // because of OutBack.
  die.SetRotation(kTumble);
  die.RotateTo(0, kSeconds).SetEase(Ease::OutBack);
}

}  // namespace

REGISTER_SCREEN(InteractiveGame1Panel);
REGISTER_SCREEN(InteractiveGame2Panel);
REGISTER_SCREEN(InteractiveGame3Panel);
REGISTER_SCREEN(InteractiveGame4Panel);
REGISTER_SCREEN(InteractiveGame5Panel);
REGISTER_SCREEN(InteractiveGame6Panel);

void InteractiveGamePanel::EndVisit() const {
  // The guest can be null, as OnOpen closes the panel in that case.
  if (Data().SpecialGuest) SaveSystem().EventEndVisit(Guest().ID());
}

void InteractiveGamePanel::OnOpen() {
  // Must come before the rest, since every line below reads the guest.
  if (!Data().SpecialGuest) return CloseSelf();
  MyText(Find("Text_Name")).Format(Guest().GetName());
  MyText(Find("Text_Skill")).Format(Guest().GetSkill());
  MyText(Find("Text_Des")).Format(Guest().GetDescription());
  Image(Find("Img_Character")).SetSprite(fmt::format("SpecialGuest_{}", Guest().GetID()));
  // The animated figure is optional, so a layout without Img_Guest still opens.
  if (const Figure figure = Self().TryFind("Img_Guest")) {
    figure.SetFigure(fmt::format("SpecialGuest_{}", Guest().GetID()));
    figure.Play("idle", true);
  }
  OnClick("Btn_Close", [this] { CloseSelf(); });
  Begin();
}

void InteractiveGame1Panel::Begin() {
  const Node red = Find("Img_Red"), yellow = Find("Img_Yellow");
  // The bar's zones are worked out from the drawn widths, so the hits match what the player sees.
  // The two images are then moved to the centres it chose.
  bar_.emplace(Find("Img_Slider").Size().x, red.Size().x, yellow.Size().x);
  red.SetX(bar_->red.centre);
  yellow.SetX(bar_->yellow.centre);
  ShowGauge();
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Do", [this] { Strike(); });
}

void InteractiveGame1Panel::FixedUpdate() {
  // Updates may come before Begin has built the bar.
  if (!bar_) return;
  bar_->Step();
  Img_Pin.SetX(bar_->pin);
}

void InteractiveGame1Panel::Strike() {
  const bool hit = bar_->Strike() > 0;
  React(Find("Img_Steward"), "attack");
  React(Find("Img_Guest"), hit ? "hurt" : "cheer");
  if (hit) AudioManager::Instance().PlayEffect("Music_XingXia");
  // Drawn after the strike, so that it shows the new drive.
  ShowGauge();
  if (!bar_->Won()) return;
  GameToolsSystem::Tip(FixedText("InteractiveGame1Panel.Gone"), true);
  CloseSelf();
}

// The two figures move towards the gate as the gauge fills.
void InteractiveGame1Panel::ShowGauge() const {
  constexpr float kUnitsPerPoint = 2.4f, kSeconds = 0.3f;
  MyText(Find("Text_Expulsion")).Format(bar_->drive);
  // The scuffle stands at 0 when the gauge is half full; 10 points beyond that move it 24 units.
  Find("Ept_Scuffle").MoveXTo((bar_->drive - EventSave::kFullDriveDegree / 2) * kUnitsPerPoint, kSeconds);
}

void InteractiveGame2Panel::Begin() {
  OnClick("Btn_Back", [this] { CloseSelf(); });
  Btn_Do.OnClick([this] { Roll(); });
  Btn_AddMoney.OnClick([this] {
    wager_.Raise();
    ShowBet();
  });
  StartTurn();
}

void InteractiveGame2Panel::StartTurn() const {
  for (const Button& button : {Btn_Do, Btn_AddMoney}) button.SetInteractable(true);
  for (const Image& die : {Img_MyTouZi, Img_EnemyTouZi}) ShowDie(die, 0);
  MyText(Find("Text_RemindTime")).Format(DiceWager::TurnsLeft());
  MyText(Find("Text_AddMoney")).Format(DiceWager::RaiseAmount());
  ShowBet();
}

void InteractiveGame2Panel::ShowBet() const {
  Find("Text_CostMoney").Bind<TextAdapt>().Show(Kind::TongQian, wager_.Bet(), true);
}

void InteractiveGame2Panel::Roll() {
  constexpr float kSecondsBetweenTurns = 2;
  const auto roll = wager_.Throw();
  // No throw took place, so the dice, buttons and count stay as they are.
  if (!roll) return;
  ShowDie(Img_MyTouZi, roll->mine);
  ShowDie(Img_EnemyTouZi, roll->theirs);
  React(Find("Img_Master"), roll->Won() ? "cheer" : "hurt");
  React(Find("Img_Guest"), roll->Won() ? "hurt" : "cheer");
  GameToolsSystem::Tip(roll->Won() ? ExcelTextType::GambleSuccess : ExcelTextType::GambleFail, roll->Won());
  if (roll->Won()) RewardDetailPanel::Present({{Kind::TongQian, roll->bet}});

  // After the last turn the panel closes at once, with no pause and no new turn.
  if (DiceWager::TurnsLeft() == 0) return CloseSelf();
  MyText(Find("Text_RemindTime")).Format(DiceWager::TurnsLeft());
  // Locked until StartTurn unlocks them two seconds later, so the result stays readable and no
  // second throw or raise can slip in between.
  for (const Button& button : {Btn_Do, Btn_AddMoney}) button.SetInteractable(false);
  After(kSecondsBetweenTurns, [this] { StartTurn(); });
}

void InteractiveGame3Panel::Begin() {
  prizes_ = PrizeWheel::Prizes(Guest());
  for (int slot = 0; slot < PrizeWheel::kSectors; ++slot) {
    const Node cell = Find(fmt::format("Ept_TurnGood{}", slot + 1));
    // Cells without a prize are hidden and skipped, which keeps the index below in range.
    cell.SetActive(slot < std::ssize(prizes_));
    if (cell.Active()) cell.Bind<Ept_PropertyGot>().Init(prizes_[slot]);
  }
  Btn_Draw.OnClick([this] { Draw(); });
  ShowLabels();
}

// Two fast turns, then an even slowing that ends near the middle of the sector.
void InteractiveGame3Panel::Draw() {
  constexpr float kOffset = 5, kJitter = 8;
  const auto sector = PrizeWheel::Spin(prizes_);
  if (!sector) return;
  AudioManager::Instance().PlayEffect("Music_TurnTable");
  // Sectors count from 1, the list from 0. Setting reward_ also starts the motion, as FixedUpdate
  // waits for it.
  reward_ = prizes_[*sector - 1];
  MyText(Find("Text_Show")).Format(*sector);
  // The part left out of the two slowing turns. If there were eight sectors of 45 degrees, sector
  // 3 without jitter gives 360 - 2.5 * 45 - 5 = 242.5, so the slowing covers 720 - 242.5 = 477.5
  // degrees.
  const float secondPos =
      360 - (*sector - 0.5f) * kSectorDegrees - kOffset + Random::Range(-kJitter, kJitter);
  // Speed squared over twice the distance: in that example 100 / 955, about 0.105 lost each step.
  // Each step slows before it turns, so the wheel travels about 5 degrees less, some 472.5, which
  // kOffset makes up for. It rests at 112.5, the middle of sector 3.
  acceleration_ = kFastSpeed * kFastSpeed / (2 * (kFastDegrees - secondPos));
  newSpeed_ = kFastSpeed;
  firstRound_ = kFastDegrees;
  // The angles above are measured from zero, so a wheel still turned from the last spin would stop
  // in the wrong place.
  Img_Turntable.SetRotation(0);
  ShowLabels();
}

void InteractiveGame3Panel::FixedUpdate() {
  if (!reward_) return;
  // The fast part takes 72 steps of 10 degrees, two whole turns, and so does not affect where the
  // wheel stops.
  if (firstRound_ > 0) {
    firstRound_ -= kFastSpeed;
    return Turn(kFastSpeed);
  }
  Turn(newSpeed_ -= acceleration_);
  if (newSpeed_ > 0) return;
  // Comes before ShowLabels, which enables the button only once reward_ is empty.
  Stop();
  PrizeWheel::SpinsLeft() > 0 ? ShowLabels() : CloseSelf();
}

void InteractiveGame3Panel::Stop() {
  // Emptied as it is read, so a second call presents nothing.
  const auto reward = std::exchange(reward_, std::nullopt);
  if (!reward) return;
  RewardDetailPanel::Present({*reward});
  if (PrizeWheel::SpinsLeft() <= 0) HallVisitors::RemoveSpecialGuest(Guest().ID());
}

void InteractiveGame3Panel::Turn(float degrees) const {
  Img_Turntable.SetRotation(Img_Turntable.Rotation() + degrees);
}

void InteractiveGame3Panel::ShowLabels() const {
  Btn_Draw.SetInteractable(!reward_);
  Find("Text_Cost").Bind<TextAdapt>().Show(Kind::YuanBao, PrizeWheel::kPrice, true);
  MyText(Find("Text_Time")).Format(PrizeWheel::SpinsLeft());
}

void InteractiveGame4Panel::Begin() {
  constexpr float kSecondsToGetReady = 2;
  // Locked during the two seconds of getting ready; the callback below unlocks it as the countdown
  // starts.
  Btn_click.SetInteractable(false);
  Btn_click.OnClick([this] { Tap(); });
  RecycleList = {Find("Coins")};
  ShowTime(0);
  MyText(Find("Text_Earned")).Text(0);
  Tween::Sequence(Life())
      .AppendInterval(kSecondsToGetReady)
      .AppendCallback([this] {
        Btn_click.SetInteractable(true);
        MyText(Find("Text_Earned")).Text(1);
      })
      .Append(Tween::To(Life(), Guest().GetDuaration(), [this](float share) { ShowTime(share); })
                  .SetEase(Ease::Linear))
      .OnComplete([this] { CloseSelf(); });
}

void InteractiveGame4Panel::OnClose() {
  EndVisit();
  // Presents the sum of all taps, whether the time ran out or the player closed early.
  RewardDetailPanel::Present({{Kind::TongQian, value_}});
}

void InteractiveGame4Panel::ShowTime(float share) const {
  // The share grows from 0 to 1, so the slider drains. With 10 seconds in all, a share of 0.26
  // leaves 7.4, shown as 7.
  Slider(Find("Sld_Process")).SetValue(1 - share);
  MyText(Find("Text_Time")).Format(std::lround(Guest().GetDuaration() * (1 - share)));
}

void InteractiveGame4Panel::Tap() {
  constexpr float kFlySeconds = 0.5f;
  value_ += CoinTapping::Tap();
  MyText(Find("Text_Earned")).Text(MakeTextArguments(value_), 2);
  AudioManager::Instance().PlayEffect("Music_BtnMoney");
  React(Find("Img_Guest"), "hurt");
  const Node coin = FactoryManager::GetTemplateSync("Ept_MoneyFly", {}, Find("Coins"));
  coin.SetWorldPosition(Btn_click.WorldPosition());
  // The callback holds the coin itself, not the panel, and recycles it once it reaches the money
  // display.
  coin.MoveToWorld(MainScreen::Element("Image_Money").WorldPosition(), kFlySeconds).OnComplete([coin] {
    FactoryManager::Recycle(coin);
  });
}

void InteractiveGame5Panel::Begin() {
  const PropertyType gift = AdvertGift::Gift(Guest());
  Find("Ept_PropertyGot").Bind<Ept_PropertyGot>().Init(gift);
  // Shared by every press, so that two adverts still bring one gift.
  const auto grant = [gift, given = std::make_shared<bool>(), close = WhileAlive([this] { CloseSelf(); })] {
    // The exchange returns the old value: false on the first reward, which goes on, and true on
    // later ones, which stop here.
    if (std::exchange(*given, true)) return;
    DataManager().AddProperty(gift);
    // Tied to the panel's life, unlike the grant above, so the gift does not depend on the panel
    // still being open.
    close();
    RewardDetailPanel::Present({gift});
  };
  OnClick("Btn_SeeAd", [grant] { ADSystem::PlayAd(grant, AdPosition::SpecialGuestGift); });
}

void InteractiveGame5Panel::OnClose() {
  SaveSystem().EventFiveClear();
  EndVisit();
}

void InteractiveGame6Panel::Begin() {
  RecycleList = {Goods.Content()};
  // Begin runs again after a purchase, so the old cards must go before the offers are laid out
  // anew.
  FactoryManager::RecycleAllChild(RecycleList);
  for (const PropertySellType& offer : Pedlar::Offers(Guest())) {
    const Node card = FactoryManager::GetTemplateSync("Ept_SellGood", {}, Goods.Content());
    card.Find("Ept_PropertyGot").Bind<Ept_PropertyGot>().Init(PropertyType(offer.PropertyID, offer.Num));
    card.Find("Text_Cost").Bind<TextAdapt>().Show(Kind::TongQian, Pedlar::kPrice, true);
    // The offer is captured by value, because the list it comes from is gone once the loop ends.
    Button(card.Find("Btn_Buy")).OnClick([this, offer] { Buy(offer); });
  }
  MyText(Find("Text_Time")).Format(Pedlar::PurchasesLeft());
}

void InteractiveGame6Panel::OnClose() {
  SaveSystem().EventSixClear();
  EndVisit();
}

void InteractiveGame6Panel::Buy(const PropertySellType& offer) {
  // A refused purchase leaves the cards and the count unchanged.
  if (!Pedlar::Buy(offer)) return;
  // Begin redraws the offers and the count while purchases remain; the last one closes the panel,
  // which ends the visit.
  Pedlar::PurchasesLeft() > 0 ? Begin() : CloseSelf();
  RewardDetailPanel::Present({{offer.PropertyID, offer.Num}}, RewardDetailType::ShowDetail);
}

}  // namespace wuguan
