/*
 * Puts one log panel on the stage and rebuilds its text from the recent log lines every half
 * second.
 */
#include "engine/ui/ConsoleOverlay.h"

#include "engine/scene/Stage.h"
#include "engine/system/Log.h"

namespace wuguan {

void ConsoleOverlay::Show() {
  constexpr std::string_view kTemplate = "ConsoleOverlay";
  Stage& stage = Stage::Current();
  // While a panel is up, another call finds it by name and adds no second one.
  if (stage.Root().TryFind(kTemplate)) return;
  const Node overlay = stage.Instantiate(kTemplate, stage.Root());
  overlay.Stretch();
  overlay.SetActive(true);
  overlay.Bind<ConsoleOverlay>();
}

void ConsoleOverlay::Awake() {
  constexpr float kRefreshSeconds = 0.5f;
  OnClick("Btn_Close", [this] { Self().Destroy(); });
  Refresh();
  Tween::Sequence(Life()).Append(After(kRefreshSeconds, [this] { Refresh(); })).SetLoops(Tween::kForever);
}

void ConsoleOverlay::Refresh() {
  std::string text;
  for (const Log::Line& line : Log::Recent()) {
    text += (line.level == Log::Level::Info ? "· " : "! ") + line.text + '\n';
  }
  // Unchanged text returns before the scroll is moved, so a reader's place survives.
  if (text == Text_Log.GetText()) return;
  Text_Log.SetText(text);
  Lines.SetProgress(1);
}

}  // namespace wuguan
