#pragma once

#include "frame/ui/UIPanel.h"
#include "tables/letters/PropertyLetter.h"

namespace wuguan {

// Every ending of every letter, lit once it has been reached. Topics are built as the player scrolls to them.
class LetterBookPanel : public Panel<> {
 public:
  using Panel::Panel;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;
  void OnClose() override;
  void AddTopic() const;

  ScrollView LetterShow = Find("LetterShow");
  std::vector<LetterPaths> topics_ = PropertyLetterManager::Load().GetAllLetter();
};

}  // namespace wuguan
