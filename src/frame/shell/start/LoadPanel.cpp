/*
 * Lets a logged-in player into the hall. The button leads through Enter to LoadScene, which
 * creates the scene load; from then on Update follows it frame by frame, runs the hub's steps and
 * at 100 lets the new scene take over.
 */
#include "frame/shell/start/LoadPanel.h"

#include "engine/system/Log.h"
#include "frame/shell/GameManager.h"
#include "frame/shell/developer/TestPanel.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/PanelDock.h"
#include "online/analytics/AnalysisSystem.h"
#include "online/connection/SocketSystem.h"

namespace wuguan {
namespace {

constexpr int kComplete = 100;

}  // namespace

REGISTER_SCREEN(LoadPanel);

void LoadPanel::ButtonAddListener() {
  Btn_MainScene.OnClick([this] { Enter(); });
  Find("Btn_Test").SetActive(TestPanel::Enabled());
  OnClick("Btn_Test", [] { PanelDock::OpenPanel<TestPanel>(UILevel::Toast); });
  AnalysisSystem::StartCollection();
}

void LoadPanel::OnOpen() { GameToolsSystem::SkeletonInbetweening(Img_Logo); }

void LoadPanel::Update() {
  if (!asyncOperation_) return;
  const float progress = asyncOperation_->Progress();
  // Below kReady the target is the plain percentage, so 0.25 gives 25. From kReady on it is 100,
  // without which the counter could not finish.
  const int targetProcess =
      progress >= SceneLoad::kReady ? kComplete : static_cast<int>(progress * kComplete);
  if (nowProcess_ >= targetProcess) return;

  // Climbs by one even when the load is far ahead, so that no number's set-up step is skipped.
  Sld_Load.SetShare(++nowProcess_, kComplete);
  if (const auto step = GameManager::Instance().GetProcessLoad(nowProcess_)) Guarded(step);
  // The step for 100 has run by now. The counter goes no higher, so this happens once.
  if (nowProcess_ == kComplete) asyncOperation_->AllowActivation();
}

void LoadPanel::Enter() {
  const SocketSystem& connection = *GameManager::Instance().GetSocketSystem();
  if (connection.Connecting()) return GameToolsSystem::Tip(ExcelTextType::Connecting);
  switch (connection.SocketState()) {
    case SocketState::UnConnect: return GameToolsSystem::Tip(ExcelTextType::UnConnect);
    case SocketState::ConnectNoLoginIn:
      // Connected but not logged in: only a version error is explained, and any other tap here
      // passes without a tip.
      if (connection.SocketError() == SocketError::ErrorVersion)
        GameToolsSystem::Tip(ExcelTextType::ErrorVersion);
      return;
    case SocketState::LoginIn: return LoadScene();
  }
}

void LoadPanel::LoadScene() {
  Ept_Slider.SetActive(true);
  // With the button gone, a second tap cannot start another load.
  Btn_MainScene.SetActive(false);
  asyncOperation_.emplace("HallScene");
  Img_Logo.Play("idle", true);
  Img_Logo.SetSpeed(0);
}

}  // namespace wuguan
