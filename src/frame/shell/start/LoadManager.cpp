/*
 * Brings the game up in a fixed order: language, tips, kept nodes, connection, sound switches,
 * title screen and music. On the first play the opening comic covers the title until it closes.
 */
#include "frame/shell/start/LoadManager.h"

#include "engine/scene/Stage.h"
#include "engine/system/Log.h"
#include "frame/kit/AudioManager.h"
#include "frame/shell/GameManager.h"
#include "frame/shell/settings/SoundSettings.h"
#include "frame/shell/start/LoadPanel.h"
#include "frame/shell/start/OpeningAnimationPanel.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/tips/TipPanel.h"
#include "persistence/SaveSystem.h"

namespace wuguan {

void LoadManager::Start(const std::vector<Node>& dontDestory, const std::string& serverUrl) {
  GameManager& hub = GameManager::Instance();
  const SaveSystem saves;
  const SettingSave setting = saves.LoadSetting();
  hub.SetLanguage(saves.LoadOthers().Language);

  // Tips are dropped while there is no TipPanel, so it opens before the title screen, whose button
  // raises them.
  PanelDock::OpenPanel<TipPanel>(UILevel::Forward);
  for (const Node& node : dontDestory) Stage::Current().KeepAcrossScenes(node);
  hub.Connect(serverUrl);
  // Comes before the first music below, so that a player who switched it off does not hear it
  // start.
  SoundSettings::Apply(setting);

  const Node title = PanelDock::OpenPanel<LoadPanel>(UILevel::Toast)->Self();
  if (saves.SaveOtherFirstPlay()) {
    // The title waits behind the comic, so that its logo enters when it can be seen.
    title.SetActive(false);
    // The node is captured by value, because this function has returned by the time the comic
    // closes.
    PanelDock::OpenPanel<OpeningAnimationPanel>(UILevel::Toast)->OnClosed([title] { title.SetActive(true); });
  }
  AudioManager::Instance().PlayBGM(true);
}

void LoadManager::OnDownloadPathDone(bool needUnpack) {
  Log::Info("热更完成：{}", needUnpack ? "True" : "False");
}

}  // namespace wuguan
