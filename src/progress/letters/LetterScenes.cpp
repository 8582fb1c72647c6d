/*
 * Plays the two scenes around a letter. The sending scene shows a random line in a bubble, saves
 * the new letter when it is tapped away, then has the post house redraw itself. The ending scene
 * shows the reward for a new ending and presents it once more in the reward popup on closing.
 */
#include "progress/letters/LetterScenes.h"

#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/rewards/Ept_PropertyGot.h"
#include "frame/ui/rewards/RewardDetailPanel.h"
#include "persistence/SaveSystem.h"
#include "progress/letters/LetterPanel.h"
#include "progress/letters/LetterSystem.h"
#include "tables/RandomSystem.h"
#include "tables/facilities/PropertySceneText.h"

namespace wuguan {
namespace {

constexpr char kLetterAnim[] = "LetterAnim";
constexpr int kLetterScene = 1;

}  // namespace

REGISTER_SCREEN(LetterInbetweeningPanel);
REGISTER_SCREEN(LetterNewEndingPanel);

void LetterInbetweeningPanel::OnInit() {
  constexpr float kSeconds = 0.9f;
  animator_.Define(kLetterAnim, kSeconds, [this](float length) {
    Img_Talk.SetActive(true);
    Img_Talk.SetScale(0);
    // The first half of the animation is a wait: of 0.9 seconds, the bubble stays at scale 0 for
    // 0.45 and grows for 0.45.
    return Img_Talk.ScaleTo(1, length / 2).SetDelay(length / 2).SetEase(Ease::OutBack);
  });
}

void LetterInbetweeningPanel::ButtonAddListener() {
  OnClick("Btn_Close", [this] {
    // Save before closing, since OnClose redraws the post house from the saved letters.
    SaveSystem().SaveDiscipleAddLetter();
    CloseSelf();
  });
}

void LetterInbetweeningPanel::OnOpen() {
  GameToolsSystem::SkeletonInbetweening(SpineAnim);
  animator_.Play(kLetterAnim);
  const auto lines = PropertySceneTextManager::Load().GetSceneText(kLetterScene);
  if (const auto* line = RandomSystem::GetItemListEqualProRepe(lines)) Text_Talk.Format(Trim(line->Text()));
}

void LetterInbetweeningPanel::OnClose() {
  LetterPanel::RefreshIfOpen();
  Img_Talk.SetActive(false);
}

void LetterNewEndingPanel::ButtonAddListener() {
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

void LetterNewEndingPanel::OnOpen() {
  GameToolsSystem::SkeletonInbetweening(SpineAnim);
  Find("Trans_Reward").Bind<Ept_PropertyGot>().Init(LetterSystem::NewEndingReward(), true);
}

// Display alone: LetterSystem::Finish has already added this stack.
void LetterNewEndingPanel::OnClose() { RewardDetailPanel::Present({LetterSystem::NewEndingReward()}); }

}  // namespace wuguan
