/*
 * Runs the chase screen by joining the scrolling layers, the two runners and the button through
 * Hit. The button asks Hit for a chase, Hit begins one and draws its outcome, and the scene plays
 * that outcome and calls back when the blow is over. hitting_ stays set from the start until a
 * short breath after the blow, and meanwhile it blocks both a second chase and closing.
 */
#include "hall/chase/ChivalricPanel.h"

#include "engine/system/Random.h"
#include "engine/system/Text.h"
#include "frame/data/DataManager.h"
#include "frame/kit/AudioManager.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/PanelDock.h"
#include "hall/chase/ChaseEvent.h"
#include "hall/chase/ChivalricPanelMove.h"
#include "hall/chase/Trans_Animation.h"
#include "online/shops/LimitBuyPanel.h"
#include "tables/facilities/PropertySceneText.h"

namespace wuguan {
namespace {

// Distance over seconds gives the speed: 150 units a second for the road, about 97 for the wayside
// and about 65 for the mountains, which makes the layers seem to lie at different depths.
constexpr ChivalricPanelMove::Scroll kRoad{{0, -319.5f}, 750, 5, true};
constexpr ChivalricPanelMove::Scroll kWayside{{-375, 0}, 2920, 30, false};
constexpr ChivalricPanelMove::Scroll kMountains{{-375, 0}, 2920, 45, false};

constexpr float kBreathSeconds = 0.5f;
constexpr int kGuestTalkGroup = 2;
constexpr float kTalkAwayX = -750;
constexpr float kTalkSlideSeconds = 0.2f;
constexpr float kTalkStaySeconds = 1;

}  // namespace

REGISTER_SCREEN(ChivalricPanel);

void ChivalricPanel::OnInit() {
  PopPanel = false;
  const auto& road = Find("ChivalricPanelMove1").Bind<ChivalricPanelMove>(kRoad);
  Find("ChivalricPanelMove2").Bind<ChivalricPanelMove>(kWayside);
  Find("ChivalricPanelMove3").Bind<ChivalricPanelMove>(kMountains);
  // The scene keeps a reference to the road, because dropped coins are laid on it, so the road has
  // to be bound first.
  scene_ = &Find("Trans_Animation").Bind<Trans_Animation>(road);
  button_ = &Find("ChaseEvent").Bind<ChaseEvent>([this] { return Hit(); });
  Ept_GuestTalk.SetX(kTalkAwayX);
}

void ChivalricPanel::ButtonAddListener() {
  OnClick("Btn_Close", [this] { TryClose(); });
  OnClick("Btn_AddPower", [this] { OpenShop(); });
}

void ChivalricPanel::OnOpen() {
  ShowTokens();
  AudioManager::Instance().PlayBGM(false);
}

void ChivalricPanel::OnClose() { AudioManager::Instance().PlayBGM(true); }

bool ChivalricPanel::Hit() {
  // True tells the button that its automatic mode may go on while the present chase is still
  // playing.
  if (hitting_) return true;
  if (const Chase::Start start = Chase::Begin(); start != Chase::Start::Begun) {
    if (start == Chase::Start::NoToken) OpenShop();
    return false;
  }
  hitting_ = true;
  AudioManager::Instance().PlayEffect("Music_XingXia");
  const Chase::Outcome outcome = Chase::Draw();
  scene_->Play(outcome, [this, outcome] {
    After(kBreathSeconds, [this] { hitting_ = false; });
    Chase::End(outcome.Caught);
    if (outcome.Caught) ShowTalk();
  });
  // The token went when the chase began, so the count is refreshed now and not when the blow is
  // over.
  ShowTokens();
  return true;
}

void ChivalricPanel::ShowTokens() const {
  const int tokens = DataManager().GetPropertyNum(PropertyPropertyType::XingXiaLing);
  Text_RemindedPower.Format(tokens);
  if (button_) button_->SetAble(tokens > 0);
}

void ChivalricPanel::OpenShop() const {
  PanelDock::OpenPanel<LimitBuyPanel>(
      {{}, PropertyPropertyType::XingXiaLing, WhileAlive([this] { ShowTokens(); })});
}

void ChivalricPanel::ShowTalk() {
  const auto lines = PropertySceneTextManager::Load().GetSceneText(kGuestTalkGroup);
  if (lines.empty()) return;
  Text_Talk.SetText(Trim(lines[Random::Range(0, static_cast<int>(lines.size()))]->Text()));
  Ept_GuestTalk.SetActive(true);
  // A talk that is still sliding would pull the bubble against the new one.
  talk_.Kill();
  talk_ = Tween::Sequence(Life())
              .Append(Ept_GuestTalk.MoveXTo(0, kTalkSlideSeconds))
              .AppendInterval(kTalkStaySeconds)
              .Append(Ept_GuestTalk.MoveXTo(kTalkAwayX, kTalkSlideSeconds))
              .OnComplete([this] { Ept_GuestTalk.SetActive(false); });
}

void ChivalricPanel::TryClose() {
  if (!hitting_) return CloseSelf();
  // Without this the automatic mode would start another chase after the breath, and hitting_ would
  // hardly ever be clear when the player tries to close again.
  button_->SetAutoChase(false);
  GameToolsSystem::Tip(ExcelTextType::WaitChase);
}

}  // namespace wuguan
