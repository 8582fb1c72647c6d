#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/ui/UIElement.h"

namespace wuguan {

// Plays a talk a line at a time: the speaker's portrait and name on their side, and the words typed out. A
// tap completes the line; the next one turns the page.
class TalkPage : public UIElement {
 public:
  struct Line {
    int CharacterID;
    std::string Words;
    // A picture that covers the screen behind the line, or empty to let the hall show through.
    std::string Scene = {};
  };

  using UIElement::UIElement;

  template <class Rows>
  static std::vector<Line> LinesOf(const Rows& rows) {
    std::vector<Line> lines;
    for (const auto* row : rows)
      lines.push_back({row->GetCharacterID(), row->Dialogue(), SceneOf(row->GetDialogueBgID())});
    return lines;
  }
  // The picture of the place where a line is spoken.
  static std::string SceneOf(int placeId);

  // A page outside the talk is taken as the nearest one.
  void Play(std::vector<Line> lines, int page, std::function<void()> ended,
            std::function<void(int page)> turned = {});
  // Ends the talk as if it had been read.
  void Skip();
  // Moves the words to the top of the screen, without the portraits, for a talk about what lies below.
  void PlaceAtTop();

 private:
  void Awake() override;
  void Next();
  void ShowLine();
  int LastPage() const { return std::max(0, static_cast<int>(lines_.size()) - 1); }

  Label Text_Detail = Find("Text_Detail");
  std::vector<Line> lines_;
  int page_ = 0;
  bool portraits_ = true;
  std::function<void()> ended_;
  std::function<void(int)> turned_;
  Tween textTween_;
};

}  // namespace wuguan
