/*
 * Play stores the lines and shows the starting one; each tap on the frame or a button goes through
 * Next, which first completes the typing, then turns the page, and on the last page ends the talk
 * through Skip.
 */
#include "progress/talk/TalkPage.h"

#include <algorithm>

#include "tables/plot/PropertyDialogueBg.h"
#include "tables/plot/PropertyDialogueCharacter.h"

namespace wuguan {
namespace {

constexpr float kSecondsPerCharacter = 0.05f;
// Below the money bar, with room for the name plate above the frame.
constexpr float kTopMargin = 124;

float TypingSeconds(std::string_view words) {
  // In UTF-8 a byte of the form 10xxxxxx continues a character. Leaving those out counts a
  // three-byte Chinese character once, so 20 characters take one second.
  const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
  return static_cast<float>(std::ranges::count_if(words, startsCharacter)) * kSecondsPerCharacter;
}

}  // namespace

std::string TalkPage::SceneOf(int placeId) {
  const PropertyDialogueBg* place = PropertyDialogueBgManager::Load().Find(placeId);
  return place ? place->Pic() : std::string();
}

void TalkPage::Awake() {
  for (const char* button : {"Image_FrameBg", "Btn_Next", "Btn_Back"}) OnClick(button, [this] { Next(); });
}

// The turned callback is not called for the starting page. An empty talk shows nothing, and its
// ended callback waits for Next or Skip.
void TalkPage::Play(std::vector<Line> lines, int page, std::function<void()> ended,
                    std::function<void(int)> turned) {
  lines_ = std::move(lines);
  page_ = std::clamp(page, 0, LastPage());
  ended_ = std::move(ended);
  turned_ = std::move(turned);
  if (!lines_.empty()) ShowLine();
}

void TalkPage::Next() {
  if (textTween_.Running()) return textTween_.Complete();
  if (page_ == LastPage()) return Skip();
  ++page_;
  if (turned_) turned_(page_);
  ShowLine();
}

void TalkPage::Skip() {
  // Reports the jump to the last page only if the talk was not there already.
  if (std::exchange(page_, LastPage()) != LastPage() && turned_) turned_(page_);
  // Cleared before the call, so it runs once per Play and may itself start another talk without
  // its new callback being lost.
  if (const auto ended = std::exchange(ended_, {})) ended();
}

void TalkPage::PlaceAtTop() {
  portraits_ = false;
  const Node box = Find("Trans_Talk");
  box.SetPosition({0, Self().Size().y / 2 - kTopMargin - box.Size().y / 2});
  // Shows the line again to apply the hidden portraits, which also restarts its typing.
  if (!lines_.empty()) ShowLine();
}

void TalkPage::ShowLine() {
  const Line& line = lines_[page_];
  Find("Img_Scene").SetActive(!line.Scene.empty());
  if (!line.Scene.empty()) Image(Find("Img_Scene")).SetSprite(line.Scene);
  const bool left = line.CharacterID == PropertyDialogueCharacter::kLeftSpeaker;
  Find("Img_BSL").SetActive(left && portraits_);
  Find("Img_BSR").SetActive(!left && portraits_);
  Find("Img_NameLeft").SetActive(left);
  Find("Img_NameRight").SetActive(!left);
  // For a speaker without a row, the name and portrait keep what they held before.
  if (const auto* speaker = PropertyDialogueCharacterManager::Load().Find(line.CharacterID)) {
    if (!speaker->Pic().empty()) Image(Find(left ? "Img_BSL" : "Img_BSR")).SetSprite(speaker->Pic());
    Label(Find(left ? "Text_NameLeft" : "Text_NameRight")).SetText(speaker->Character());
  }
  // The old tween must stop first, or it could go on writing the previous words over the new line.
  textTween_.Kill();
  Text_Detail.SetText("");
  textTween_ = Text_Detail.TypeOut(line.Words, TypingSeconds(line.Words));
}

}  // namespace wuguan
