/*
 * Shows a letter as a chain of bubbles, in one of two modes. Given a path in InputLetters, it lays
 * out those pages at once with the replies that joined them. Otherwise it plays a waiting letter:
 * a page is typed out, its replies are offered, and a choice adds the master's bubble and leads to
 * the next page, until a page offers none. The ids of the pages shown gather in outputLetters_,
 * which LetterSystem::Finish receives at the end.
 */
#include "progress/letters/LetterDetailPanel.h"

#include "disciples/roster/DiscipleSystem.h"
#include "disciples/widgets/Ept_PropertyDisciple.h"
#include "frame/ui/rewards/RewardDetailPanel.h"
#include "progress/letters/LetterPanel.h"
#include "progress/letters/LetterScenes.h"
#include "tables/letters/PropertyLetter.h"

namespace wuguan {
namespace {

constexpr float kSecondsPerCharacter = 0.05f;

// One bubble: a page of the disciple's, or the master's reply.
class Ept_LetterDialog : public UIElement {
 public:
  using UIElement::UIElement;

  static Ept_LetterDialog& Add(const Node& parent, bool fromMaster, const std::string& text) {
    auto& bubble = FactoryManager::GetTemplateScriptSync<Ept_LetterDialog>(parent);
    // Both faces and all the labels are set on each call, since a recycled bubble may have served
    // the other speaker.
    bubble.Find("Ept_Disciple").SetActive(!fromMaster);
    bubble.Find("Ept_ZhangMen").SetActive(fromMaster);
    // The whole text sizes the bubble, so that it does not grow while it is typed out.
    for (const char* label : {"Text_Whole", "Text_DiscipleContent", "Text_ZhangMenContent"}) {
      Label(bubble.Find(label)).SetText(text);
    }
    return bubble;
  }

  Ept_PropertyDisciple& Card = Find("Ept_PropertyDisciple").Bind<Ept_PropertyDisciple>();
  Label Text_DiscipleContent = Find("Text_DiscipleContent");
};

class Ept_LetterChoice : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(int variant, const std::string& reply, std::function<void()> click) const {
    MyText(Find("Text_Title")).Text(variant);
    MyText(Find("Text_Content")).Format(reply);
    OnClick("Btn_ReplyLetter", std::move(click));
  }
};

// The lookup takes one less than the id, so id 5 asks for 4. The result can be null: Replay then
// stops and ShowPage closes the panel.
const PropertyLetter* PageWithId(int id) { return PropertyLetterManager::Load().GetLetter(id - 1); }

}  // namespace

REGISTER_SCREEN(LetterDetailPanel);

void LetterDetailPanel::OnInit() { RecycleList = {pages_, choices_}; }

void LetterDetailPanel::ButtonAddListener() {
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

void LetterDetailPanel::OnOpen() {
  // Clears what an earlier opening left, so that outputLetters_ holds the pages of this reading
  // alone.
  FactoryManager::RecycleAllChild(RecycleList);
  outputLetters_.clear();
  Text_Ending.SetActive(false);
  if (!Data().InputLetters.empty()) return Replay();
  ShowPage(PropertyLetterManager::Load().GetLetter(Data().Letter.LetterID));
}

void LetterDetailPanel::Replay() const {
  const std::string writer = LetterSystem::WriterOf(Data().InputLetters);
  const PropertyLetter* before = nullptr;
  for (const int id : Data().InputLetters) {
    const PropertyLetter* page = PageWithId(id);
    if (!page) return;
    if (before) {
      // A path stores pages, not choices, so the reply is inferred from where it leads. If A leads
      // to 7 and B to 9, id 9 shows B's text; if both lead to the same page, A's is shown.
      const bool choseA = before->HasChoiceA() && before->GetChoiceANextID() == id;
      Ept_LetterDialog::Add(pages_, true, choseA ? before->ChoiceA() : before->ChoiceB());
    }
    // The writer may have left long ago, so the letter itself stands in for the face.
    Ept_PropertyDisciple& card = Ept_LetterDialog::Add(pages_, false, page->Content()).Card;
    card.Init(writer);
    card.Img_People.SetSprite("Img_Letter1");
    before = page;
  }
  // The path is not empty here and each pass either returns or sets this pointer, so it is not
  // null.
  ShowEnding(*before);
  LetterShow.SetOffset(0);
}

void LetterDetailPanel::ShowPage(const PropertyLetter* page) {
  const Disciple* writer = DiscipleSystem::GetDisciple(Data().Letter.DiscipleID);
  if (!page || !writer) return CloseSelf();
  outputLetters_.push_back(page->GetID());
  // The old replies go before the typing starts, so none can be tapped meanwhile and the child
  // count in OfferReplies covers this page alone.
  FactoryManager::RecycleAllChild(choices_);

  const std::string content = page->Content();
  const Ept_LetterDialog& bubble = Ept_LetterDialog::Add(pages_, false, content);
  bubble.Card.Init(*writer);
  // Twenty characters a second, so 40 take 2 seconds. Code points are counted, not bytes: a
  // Chinese character is usually three bytes in UTF-8 and would triple the time.
  const Tween typing =
      bubble.Text_DiscipleContent.TypeOut(content, CodePoints(content).size() * kSecondsPerCharacter)
          .OnComplete([this, page] { OfferReplies(*page); });
  // Bound again for each page, so that the button hurries the bubble now being typed.
  OnClick("Btn_Hurry", [typing] { typing.Complete(); });
  LetterShow.SetProgress(1);
}

void LetterDetailPanel::OfferReplies(const PropertyLetter& page) {
  if (page.HasChoiceA()) Offer(0, page.ChoiceA(), page.GetChoiceANextID());
  if (page.HasChoiceB()) Offer(1, page.ChoiceB(), page.GetChoiceBNextID());
  if (choices_.ChildCount() == 0) Finish(page);
  LetterShow.SetProgress(1);
}

void LetterDetailPanel::Offer(int variant, const std::string& reply, int nextId) {
  FactoryManager::GetTemplateScriptSync<Ept_LetterChoice>(choices_).Init(
      variant, reply, [this, reply, nextId] {
        Ept_LetterDialog::Add(pages_, true, reply);
        ShowPage(PageWithId(nextId));
      });
}

void LetterDetailPanel::Finish(const PropertyLetter& page) const {
  ShowEnding(page);
  const auto outcome = LetterSystem::Finish(Data().Letter, outputLetters_);
  // Refreshed after LetterSystem::Finish, so that an open letter list is redrawn from the state
  // that call leaves.
  LetterPanel::RefreshIfOpen();
  if (!outcome) return;
  // A new ending opens its own panel in place of the reward panel; with no outcome, neither opens.
  if (outcome->newEnding) {
    PanelDock::OpenPanel<LetterNewEndingPanel>();
  } else {
    RewardDetailPanel::Present(outcome->reward);
  }
}

void LetterDetailPanel::ShowEnding(const PropertyLetter& page) const {
  Text_Ending.Format(page.Ending());
  Text_Ending.SetActive(true);
}

}  // namespace wuguan
