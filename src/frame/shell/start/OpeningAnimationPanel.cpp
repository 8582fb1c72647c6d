/*
 * Plays the comic page by page. OpenPanel builds one tween sequence for a page and moves index_ on
 * to the next; Tap completes a running sequence, otherwise opens page index_, and closes the panel
 * once the pages are used up.
 */
#include "frame/shell/start/OpeningAnimationPanel.h"

#include "frame/ui/PanelDock.h"

namespace wuguan {

REGISTER_SCREEN(OpeningAnimationPanel);

void OpeningAnimationPanel::ButtonAddListener() {
  OnClick("Btn_Click", [this] { Tap(); });
}

void OpeningAnimationPanel::OpenPanel(int page) {
  // The first picture of a page is there from the start.
  constexpr std::array<int, kPageCount> kPictureCounts = {1, 3, 4, 2};
  for (int other = 1; other <= kPageCount; ++other)
    Find(fmt::format("Ept_{}", other)).SetActive(other == page);

  animation_ = Tween::Sequence(Life());
  // Page 2 has three pictures: 2 and 3 fade in, then Img_Next. At 1.5 seconds each, that takes 4.5
  // seconds.
  for (int picture = 2; picture <= kPictureCounts.at(page - 1); ++picture) {
    FadeIn({.Images = {Find(fmt::format("Img{}_{}", page, picture))}});
  }
  if (page == kPageCount) FadeIn(Img4_3, Ease::Linear);
  FadeIn({.Images = {Find(fmt::format("Ept_{}/Img_Next", page))}});
  // Already names the page for the next tap. After page 4 it is 5, which makes Tap close the
  // panel.
  ++index_;
}

void OpeningAnimationPanel::Tap() {
  if (animation_.Running()) {
    animation_.Complete();
  } else if (index_ <= kPageCount) {
    OpenPanel(index_);
  } else {
    CloseSelf();
  }
}

void OpeningAnimationPanel::FadeIn(const Fade& group, Ease ease) const {
  constexpr float kPauseSeconds = 1;
  constexpr float kFadeSeconds = 0.5f;
  // Hides the group while the sequence is being built, not when its turn comes, so later pictures
  // do not show early.
  group.FadeAll(0);
  // The tween outlives this call and the callers' temporaries, so the lambda holds its own copy of
  // the group.
  animation_.AppendInterval(kPauseSeconds).Append(Tween::To(Life(), kFadeSeconds, [group](float share) {
                                                    group.FadeAll(share);
                                                  }).SetEase(ease));
}

}  // namespace wuguan
