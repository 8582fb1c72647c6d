/*
 * Taps through the download and notice panels and records in one string which callbacks ran.
 */
#include <gmock/gmock.h>

#include "frame/ui/PanelDock.h"
#include "online/patch/DownloadPanel.h"
#include "online/patch/UpdatePanel.h"
#include "support/ScreenSample.h"

namespace wuguan {
namespace {

SCREEN_SAMPLE(DownloadPanel) { PanelDock::OpenPanel<DownloadPanel>({.Size = 12.34f}); }

TEST(PatchPanels, ADownloadStartsOnceAndANoticeRunsOnlyItsLatestAction) {
  Playtest play;
  std::string ran;
  PanelDock::OpenPanel<DownloadPanel>(UILevel::Toast, {.Size = 12.34f, .DoAfterClick = [&] { ran += "d"; }});
  play.Expect("Text_FileSize", "12.3");
  play.Tap("Btn_Download");
  // The second tap must not start another download, so "d" appears once in the result.
  play.Tap("Btn_Download");

  const auto& notice = FactoryManager::GetTemplateScriptSync<UpdatePanel>(PanelDock::Root().ToastTrans);
  notice.Show("下载失败", [&] { ran += "1"; });
  // Replaces both text and action of the first notice; confirming adds "2" but not "1".
  notice.Show("校验失败", [&] { ran += "2"; });
  play.Expect("UpdatePanel/Text_Notice", "校验失败");
  play.Tap("UpdatePanel/Btn_Confirm");
  EXPECT_EQ(ran, "d2");
}

}  // namespace
}  // namespace wuguan
