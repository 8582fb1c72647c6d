#include "online/patch/DownloadPanel.h"

#include "frame/ui/PanelDock.h"

namespace wuguan {

REGISTER_SCREEN(DownloadPanel);

void DownloadPanel::ButtonAddListener() {
  Btn_Download.OnClick([this] {
    if (const auto action = Data().DoAfterClick) action();
    Btn_Download.SetInteractable(false);
  });
}

void DownloadPanel::OnOpen() {
  // One decimal, and no zero before the point.
  const std::string size = fmt::format("{:.1f}", Data().Size);
  Text_FileSize.Format(size.starts_with('0') ? size.substr(1) : size);
}

}  // namespace wuguan
