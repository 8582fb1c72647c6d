/*
 * Plays the lines of one tutorial talk, then reports back and closes.
 */
#include "progress/guide/GuideTalkingPanel.h"

#include "frame/ui/PanelDock.h"
#include "progress/talk/TalkPage.h"
#include "tables/plot/PropertyGuideStory.h"

namespace wuguan {

REGISTER_SCREEN(GuideTalkingPanel);

void GuideTalkingPanel::OnOpen() {
  const auto rows = PropertyGuideStoryManager::Load().GetPropertyGuideStories(Data().Group);
  TalkPage& page = Find("TalkPage").Bind<TalkPage>();
  page.Play(TalkPage::LinesOf(rows), 0, [this] {
    // The callback runs while this panel is still open. GuideSystem opens no talk over another, so
    // it queues the check for its next one.
    if (Data().TalkClose) Data().TalkClose();
    CloseSelf();
  });
  if (Data().AtTop) page.PlaceAtTop();
}

}  // namespace wuguan
