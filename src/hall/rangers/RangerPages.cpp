/*
 * Fills the pages of the ranger's screen from the ranger's record and the tables, and passes the
 * player's taps on. Each Refresh reads the ranger anew, so a page that has changed something calls
 * it again instead of patching single texts. Gifts, answers and story rewards go through a
 * RangerFriendship made on the spot; its result tells whether there is anything to redraw.
 */
#include "hall/rangers/RangerPages.h"

#include <fmt/format.h>

#include "frame/data/DataManager.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/Tools.h"
#include "frame/ui/rewards/Ept_PropertyGot.h"
#include "frame/ui/rewards/RewardDetailPanel.h"
#include "hall/rangers/IRanger.h"
#include "hall/rangers/RangerFriendship.h"
#include "online/shops/LimitBuyPanel.h"
#include "tables/ExcelSystem.h"
#include "tables/rangers/PropertyGift.h"
#include "tables/rangers/PropertyIntamacy.h"
#include "tables/rangers/PropertyXiaKe.h"
#include "tables/rangers/PropertyXiakeQuestion.h"
#include "tables/rangers/PropertyXiakeStory.h"

namespace wuguan {
namespace {

// The variant of a "now and at the next level" text: the second tells only the first half.
int NextLevelVariant(const IRanger& ranger) {
  // Levels run up to the number of rows: with 10 rows, level 9 gives variant 0 and level 10 gives
  // variant 1, as there is no next level to tell of.
  return ranger.GetLevel() < PropertyIntamacyManager::Load().Count() ? 0 : 1;
}

}  // namespace

void Ept_Gift::Init(const PropertyGift& gift, std::function<void()> give) {
  const int owned = DataManager().GetPropertyNum(gift.ID());
  auto& cell = Find("Ept_PropertyGot").Bind<Ept_PropertyGot>();
  cell.Init(gift.ID());
  cell.Img_Property.SetGrey(owned <= 0);
  cell.Img_Bg.SetGrey(owned <= 0);
  // The owned count is shown in Text_Num instead.
  cell.Text_PropertyNum.SetActive(false);
  Text_Gift.SetText(gift.Name());
  Text_Exp.Format(gift.GetGetExp());
  Text_Num.Format(owned);
  button_.SetInteractable(owned > 0);
  button_.OnClick(std::move(give));
}

void GiftPanel::Refresh() {
  const auto liked = RangerFriendship(Ranger()).Gifts();
  for (std::size_t slot = 0; slot < gifts_.size(); ++slot) {
    gifts_[slot].SetActive(slot < liked.size());
    // With two liked gifts, slots 0 and 1 are filled and slots 2 and 3 stay hidden; going on would
    // read past the end of the list. Liked gifts beyond the fourth have no slot and are not shown.
    if (slot >= liked.size()) continue;
    // The lambda keeps the gift's pointer, because the list itself is gone when the tap comes.
    gifts_[slot].Bind<Ept_Gift>().Init(*liked[slot], [this, gift = liked[slot]] {
      if (RangerFriendship(Ranger()).Give(*gift)) Refresh();
    });
  }
}

void TalentPanel::Refresh() {
  const IRanger& ranger = Ranger();
  const int level = ranger.GetLevel();
  Text_Talent.SetText(ranger.GetPropertyXiaKe().Skill());
  Text_Description.SetText(ranger.GetPropertyXiaKe().Description());
  // The value for the next level is passed even at the top level; the variant decides whether the
  // text tells it.
  Text_CD.Text(MakeTextArguments(ranger.RestTimeAt(level), ranger.RestTimeAt(level + 1)),
               NextLevelVariant(ranger));
  Text_Duaration.Text(MakeTextArguments(ranger.WorkTimeAt(level), ranger.WorkTimeAt(level + 1)),
                      NextLevelVariant(ranger));
}

void SalaryPanel::Refresh() {
  const IRanger& ranger = Ranger();
  const bool paid = ranger.Data().PaidSalary;
  Text_Salary.Format(ranger.GetSalary(false), ranger.GetSalary(true));
  Text_RaiseSalary.Text(MakeTextArguments(ranger.GetRaiseSalaryPro(false), ranger.GetRaiseSalaryPro(true)),
                        NextLevelVariant(ranger));
  Text_Pay.Text(paid ? 1 : 0);
  Btn_Pay.SetInteractable(!paid);
  Btn_Pay.OnClick([this] {
    // A payment that fails leaves the page as it is.
    if (Ranger().Pay()) Refresh();
  });
}

void ConversationPanel::OnOpen() {
  for (int answer = 0; const char* button : {"Btn_One", "Btn_Two", "Btn_Three"}) {
    // The capture takes the counter's value before raising it, so the three buttons hold 0, 1 and
    // 2, the numbering that Answer expects.
    OnClick(button, [this, answer = answer++] {
      if (RangerFriendship(Ranger()).Answer(answer)) Refresh();
    });
  }
  OnClick("Btn_AddTime", [this] {
    // The shop gets a callback to refresh this page, which brings the token count up to date.
    PanelDock::OpenPanel<LimitBuyPanel>(
        {{}, PropertyPropertyType::TanXinTie, WhileAlive([this] { Refresh(); })});
  });
  Image(Find("Img_Token")).SetSprite(Ept_PropertyGot::GetSprite(ItemIdOf(PropertyPropertyType::TanXinTie)));
  // This override replaces the base OnOpen, which would have done the refresh.
  Refresh();
}

void ConversationPanel::Refresh() {
  // Set ahead of the check below, so the count is right even when no question is pending.
  Text_RemindTime.Format(DataManager().GetPropertyNum(PropertyPropertyType::TanXinTie));
  const PropertyXiakeQuestion* question = Ranger().GetXiakeQuestion();
  if (!question) return;
  Text_Question.SetText(question->Question());
  Text_One.SetText(question->ChoiceA());
  Text_Two.SetText(question->ChoiceB());
  Text_Three.SetText(question->ChoiceC());
  // Gains of 5, 20 and 10 give least 5 and most 20. The result holds copies, so it outlives the
  // temporary array.
  const auto [least, most] = std::ranges::minmax(RangerFriendship::Gains(*question));
  Text_Des.Format(most, least);
}

void StorePanel::Refresh() {
  const RangerFriendship friendship(Ranger());
  const auto stories = PropertyXiakeStoryManager::Load().GetXiakeType(Ranger().Data().ID);
  // The level may open more stories than the table has for this ranger: 3 opened but 2 written
  // gives 2, which keeps the index below within the list.
  const int open = std::min(friendship.StoriesOpen(), static_cast<int>(stories.size()));
  for (int story = 1; story <= kStories; ++story) {
    const Button tab = Find(fmt::format("Btn_Story{}", story));
    tab.SetActive(story <= open);
    tab.OnClick([this, story] { ShowStory(story); });
    if (story <= open)
      Label(Find(fmt::format("Story{}/Text_Content", story))).SetText(stories[story - 1]->Story());
  }
  const int next = friendship.NextStoryLevel();
  Text_Explain.Text(MakeTextArguments(next), next > 0 ? 0 : 1);
  Img_Ingot.OnClick([this] { Claim(); });
  // A refresh goes back to the first story, or to the empty page when none is open.
  ShowStory(open > 0 ? 1 : 0);
}

void StorePanel::ShowStory(int story) {
  // Kept for Claim, which is tapped later and pays for the story on view.
  story_ = story;
  for (int page = 1; page <= kStories; ++page) {
    Find(fmt::format("Story{}", page)).SetActive(page == story);
    Button(Find(fmt::format("Btn_Story{}", page))).SetInteractable(page != story);
  }
  Text_NoStory.SetActive(story == 0);
  const bool claimed = RangerFriendship(Ranger()).Claimed(story);
  // With story 0 the reward can still be tapped, and the claim is then answered with the notice
  // that no story is open.
  Img_Ingot.SetInteractable(!claimed);
  Text_Claim.Text(MakeTextArguments(RangerFriendship::kStoryIngots), claimed ? 1 : 0);
}

void StorePanel::Claim() {
  const auto reward = RangerFriendship(Ranger()).Claim(story_);
  if (!reward) return;
  RewardDetailPanel::Present({*reward});
  // Redraws the same story, where Refresh would jump back to the first.
  ShowStory(story_);
}

}  // namespace wuguan
