#pragma once

#include "frame/ui/UIPanel.h"
#include "progress/letters/LetterSystem.h"

namespace wuguan {

class PropertyLetter;

struct LetterDetailPanelData : UIPanelData {
  // The waiting letter to read, unless there is a path.
  LetterType Letter;
  // An ending that was reached before, to read again.
  LetterPath InputLetters;
};

// A correspondence, page by page. Closing it before its ending leaves the letter waiting.
class LetterDetailPanel : public Panel<LetterDetailPanelData> {
 public:
  using Panel::Panel;

 private:
  void OnInit() override;
  void ButtonAddListener() override;
  void OnOpen() override;
  void Replay() const;
  void ShowPage(const PropertyLetter* page);
  void OfferReplies(const PropertyLetter& page);
  void Offer(int variant, const std::string& reply, int nextId);
  void Finish(const PropertyLetter& page) const;
  void ShowEnding(const PropertyLetter& page) const;

  ScrollView LetterShow = Find("LetterShow");
  Node pages_ = Find("Pages");
  Node choices_ = Find("Choices");
  MyText Text_Ending = Find("Text_Ending");
  LetterPath outputLetters_;
};

}  // namespace wuguan
