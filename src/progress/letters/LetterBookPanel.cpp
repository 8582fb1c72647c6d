/*
 * Lists the letters as topics, each with a cell for every ending, and counts the endings reached.
 * OnOpen builds the first few topics, and scrolling near the end adds one more at a time. The
 * child count of the scroll content doubles as the index of the next topic, so the content must
 * hold topics alone, and OnClose empties it.
 */
#include "progress/letters/LetterBookPanel.h"

#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/PanelDock.h"
#include "progress/letters/LetterDetailPanel.h"
#include "tables/letters/PropertyCareerLetter.h"

namespace wuguan {
namespace {

constexpr int kTopicsAtFirst = 4;
constexpr float kNearTheEnd = 0.8f;

// One ending.
class Ept_LetterBook : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(const LetterPath& path) const {
    const bool reached = LetterSystem::Reached(path);
    // The last page of a path carries the ending's text, so a path needs at least one page. The
    // lookup takes one less than the page's id.
    const PropertyLetter* last = PropertyLetterManager::Load().GetLetter(path.back() - 1);
    MyText(Find("Text_Bookname")).Format(last ? last->Ending() : "");
    Image(Find("Img_Book")).SetSprite(reached ? "Img_Letter1" : "Img_Letter0");
    OnClick("Btn_Click", [reached, path] {
      if (!reached) return GameToolsSystem::Tip(ExcelTextType::LockEnding);
      PanelDock::OpenPanel<LetterDetailPanel>({.InputLetters = path});
    });
  }
};

// One letter, with its endings.
class Ept_LetterBookTopic : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(const LetterPaths& topic) const {
    const auto* group = PropertyCareerLetterManager::Load().GetCareenLetterGroup(topic.Group);
    MyText(Find("Text_Topic")).Format(group ? group->Tittle() : "");
    for (const LetterPath& path : topic.Paths)
      FactoryManager::GetTemplateScriptSync<Ept_LetterBook>(Books).Init(path);
  }

  const Node Books = Find("Books");
};

}  // namespace

REGISTER_SCREEN(LetterBookPanel);

void LetterBookPanel::ButtonAddListener() {
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
  LetterShow.OnScroll([this] {
    if (LetterShow.Progress() > kNearTheEnd) AddTopic();
  });
}

void LetterBookPanel::OnOpen() {
  int endings = 0, found = 0;
  for (const LetterPaths& topic : topics_) {
    endings += static_cast<int>(topic.Paths.size());
    found += static_cast<int>(std::ranges::count_if(topic.Paths, LetterSystem::Reached));
  }
  MyText(Find("Text_Found")).Format(found, endings);
  // The loop keeps its own count, so it also stops when there are fewer topics than this and
  // AddTopic adds nothing.
  for (int built = LetterShow.Content().ChildCount(); built < kTopicsAtFirst; ++built) AddTopic();
}

void LetterBookPanel::OnClose() {
  // The listener goes first, so that a scroll caused by emptying the list cannot build topics
  // again.
  LetterShow.OnScroll({});
  // Books are recycled before the topics that hold them. Init only adds books, so a topic reused
  // with its old ones would show both sets.
  for (const auto* topic : LetterShow.Content().GetInChildren<Ept_LetterBookTopic>()) {
    FactoryManager::RecycleAllChild(topic->Books);
  }
  FactoryManager::RecycleAllChild(LetterShow.Content());
}

void LetterBookPanel::AddTopic() const {
  // With two topics built, the next is topics_[2].
  const int built = LetterShow.Content().ChildCount();
  if (built >= std::ssize(topics_)) return;
  FactoryManager::GetTemplateScriptSync<Ept_LetterBookTopic>(LetterShow.Content()).Init(topics_[built]);
}

}  // namespace wuguan
