// What the patch downloader tells a launch screen.
#pragma once

#include <functional>
#include <string>

#include "engine/system/Runtime.h"
#include "engine/system/Signal.h"

namespace wuguan {

struct EventMgr {
  static EventMgr& Instance() { return Runtime::State<EventMgr>(); }

  Signal<float> onProgressChange;  // 0 to 1
  Signal<> onProgressEnd;
  Signal<std::string, bool> onProgressTips;  // a status line, and whether files are being downloaded
  // A question with one button; the arguments are those of BaseDef::LaunchConfirmHandler.
  Signal<std::string, std::string, std::function<void()>, bool> onLaunchConfirmTips;

  // For the screen's own use; the downloader raises none of these.
  Signal<std::string> onUpdateNotice;
  Signal<> onCloseLaunch;
  Signal<> onQuit;
};

}  // namespace wuguan
